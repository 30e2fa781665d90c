/*
 * Defines the buttons and shortcut keys of the contractor window and carries out what they ask
 * for. UtworzPrzyciski puts the table of buttons on the status bar, ModyfikujPrzyciski then fits
 * their state to the page, the focused control and the user's rights, and ObsluzPrzycisk acts on a
 * pressed one. The conditions are tested again on the press, so a change to a rule usually has to
 * be made in both methods. Loyalty cards and accounts have their own helpers, chosen by
 * JednoKontoLoj, the page in front and the focused grid.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/KontaLojFormularza.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <array>

namespace FmQORFormularzKontrahenta_Przyciski_detail
{

// One row of the button table; UtworzPrzyciski hands its fields to AddButton.
struct TPrzycisk {
    // Key by which ModyfikujPrzyciski and ObsluzPrzycisk find the button, so renaming it here
    // means renaming it there too.
    const char* Nazwa;
    // Default passed to TekstKontrahenta together with the text's id.
    const char* Tekst;
    // Of the window's translated texts.
    const char* IdTekstu;
    // Two rows may hold the same key: Insert stands at DodajTowary and CbEdit, Delete at Kasuj and
    // CbDel. ModyfikujPrzyciski keeps such pairs apart by enabling one of them or by moving the
    // other to a different key.
    QKeyCombination Klawisz;
    // Only the starting state; ModyfikujPrzyciski shows and hides many of the buttons later.
    bool Widoczny;
};

// The window's own buttons, after those of the element window base (OK, Anuluj and the field moves).
const TPrzycisk Przyciski[] = {
    {"PrevTab", "Poprz. zakładka", "StatBarButtons1Text_00007", Qt::SHIFT | Qt::Key_F11, false},
    {"PrevTabInaczej", "Poprzednia zakładka", "StatBarButtons1Text_00008", Qt::SHIFT | Qt::CTRL | Qt::Key_Tab,
     false},
    {"NextTab", "Zmiana zakładki", "StatBarButtons1Text_00009", QKeyCombination(Qt::Key_F11), false},
    {"NextTabInaczej", "Następna zakładka", "StatBarButtons1Text_00010", Qt::CTRL | Qt::Key_Tab, false},
    {"TabAdresy", "TabAdresy", "StatBarButtons1Text_00011", QKeyCombination(Qt::Key_F4), false},
    {"TabOgolne", "TabOgolne", "StatBarButtons1Text_00012", QKeyCombination(Qt::Key_F5), false},
    {"TabDostawca", "TabDostawca", "StatBarButtons1Text_00013", QKeyCombination(Qt::Key_F6), false},
    {"TabOdbiorca", "TabOdbiorca", "StatBarButtons1Text_00014", QKeyCombination(Qt::Key_F7), false},
    {"TabProducent", "TabProducent", "StatBarButtons1Text_00015", QKeyCombination(Qt::Key_F8), false},
    {"TabSklep", "TabSklep", "StatBarButtons1Text_00016", QKeyCombination(Qt::Key_F9), false},
    {"TabRabaty", "TabRabaty", "StatBarButtons1Text_00017", QKeyCombination(Qt::Key_F10), false},
    {"TabDaneLog", "TabDaneLog", "StatBarButtons1Text_00018", QKeyCombination(Qt::Key_F12), false},
    {"TabProdukcja", "TabProdukcja", "StatBarButtonsTabProduText", Qt::CTRL | Qt::Key_F9, false},
    {"NumeryRej", "Nry rejestracyjne", "StatBarButtons1Text_00019", Qt::CTRL | Qt::Key_N, true},
    {"Obrot", "Obrót", "StatBarButtonsObrotText", Qt::CTRL | Qt::Key_O, true},
    {"TowaryDostawcy", "TowaryDostawcy", "StatBarButtons1Text_00020", Qt::CTRL | Qt::Key_F6, false},
    {"FormularzStalegoKlienta", "FormularzStalegoKlienta", "StatBarButtons1Text_00021", Qt::CTRL | Qt::Key_F7,
     false},
    {"TowaryProducenta", "TowaryProducenta", "StatBarButtons1Text_00022", Qt::CTRL | Qt::Key_F8, false},
    {"DodajTowary", "Dodaj towary", "StatBarButtons1Text_00024", QKeyCombination(Qt::Key_Insert), true},
    {"UsunTowar", "Usuń towar", "StatBarButtons1Text_00025", Qt::CTRL | Qt::Key_Delete, true},
    {"Kasuj", "Kasuj", "StatBarButtons1Text_00026", QKeyCombination(Qt::Key_Delete), false},
    {"Cennik", "Cennik...", "StatBarButtons1Text_00027", Qt::CTRL | Qt::Key_K, true},
    {"CbEdit", "CbEdit", "StatBarButtons1Text_00028", QKeyCombination(Qt::Key_Insert), false},
    {"CbDel", "CbDel", "StatBarButtons1Text_00029", QKeyCombination(Qt::Key_Delete), false},
    {"CtrlP", "Parametry st. kli.", "StatBarButtonsCtrlPText_00001", Qt::CTRL | Qt::Key_P, false},
    {"OdbPlatnika", "Odbiorcy płatnika", "StatBarButtonsOdbPlatnText_00001", Qt::CTRL | Qt::Key_T, false},
    {"DostPlatnika", "Dostawcy płatnika", "StatBarButtonsDostPlatText_00001", Qt::CTRL | Qt::Key_D, false},
    {"AktualizacjaDanych", "Aktualizacja danych WPV/CEIDG/GUS/VIES", "StatBarButtonsAktualizText_00001",
     Qt::CTRL | Qt::Key_A, true},
    {"SprawdzenieStatusuVat", "Sprawdzenie statusu podmiotu w VAT", "StatBarButtonsSprawdzeText_00001",
     Qt::CTRL | Qt::Key_S, true},
    {"Zgody", "Zgody", "StatBarButtonsZgodyText_00001", Qt::ALT | Qt::Key_Z, false},
    {"EksportDaneOsobowe", "Eksport danych osobowych", "StatBarButtonsEksportDText", Qt::CTRL | Qt::Key_E,
     true},
    {"DodRabStCenTow", "DodRabStCenTow", "StatBarButtonsDodRabStText", Qt::ALT | Qt::Key_R, false},
    {"Kontekst", "Kontekst", "StatBarButtonsKontekstText", Qt::ALT | Qt::Key_F9, true},
    {"Pracownik", "Pracownik", "StatBarButtonsPracowniText", Qt::CTRL | Qt::Key_U, false},
    {"TowaryOdbiorcy", "TowaryOdbiorcy", "StatBarButtonsTowaryOdText", Qt::CTRL | Qt::Key_F10, false},
};

QString Tekst(const char* id, const char* domyslny)
{
    return TekstKontrahenta(id, domyslny);
}

} // namespace FmQORFormularzKontrahenta_Przyciski_detail

using namespace FmQORFormularzKontrahenta_Przyciski_detail;

// Adds the buttons in table order. TabOdbiorca and Zastosuj are looked up by name afterwards, and
// as Zastosuj is not in the table, it must already be on the bar when this runs.
void TFmQORFormularzKontrahenta::UtworzPrzyciski()
{
    for (const TPrzycisk& p : Przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), Tekst(p.IdTekstu, p.Tekst), QKeySequence(p.Klawisz),
                           p.Widoczny);
    StatBar->ButtonByName(QStringLiteral("TabOdbiorca")).SetShortCutText(QStringLiteral("F7, Enter"));
    // This window saves by OK alone.
    TMStatusButton& zastosuj = StatBar->ButtonByName(QStringLiteral("Zastosuj"));
    zastosuj.SetVisible(false);
    zastosuj.SetEnabled(false);
}

// A page whose tab is hidden does not count as being in front, even if the tab widget still holds
// it as current.
bool TFmQORFormularzKontrahenta::CzyStronaZPrzodu(QWidget* strona) const
{
    return PgCtrl->currentWidget() == strona && PgCtrl->isTabVisible(PgCtrl->indexOf(strona));
}

// Presses a button on behalf of a key. A missing or disabled button gives false and is not
// pressed, so the enabled state of a speed button also limits its shortcut.
bool TFmQORFormularzKontrahenta::Kliknij(QAbstractButton* przycisk)
{
    if (przycisk == nullptr || !przycisk->isEnabled())
        return false;
    KliknijPrzycisk(przycisk);
    return true;
}

// Brings a page to the front, or returns false for a page that is not in the tab widget or has its
// tab hidden.
bool TFmQORFormularzKontrahenta::ZmienStrone(QWidget* strona)
{
    const int i = PgCtrl->indexOf(strona);
    if (i < 0 || !PgCtrl->isTabVisible(i))
        return false;
    {
        // The tab widget's own signal is held back and PgCtrlChange is called directly, so it runs
        // once per call. It also runs when the page is already current, a case in which Qt would
        // emit no currentChanged.
        const QSignalBlocker blokada(PgCtrl);
        PgCtrl->setCurrentIndex(i);
    }
    PgCtrlChange();
    return true;
}

// Works out the state of each button afresh from the current page, focus and rights, so it can be
// called again after any of them changes. A button missing from the bar is skipped.
void TFmQORFormularzKontrahenta::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const auto przycisk = [bar](const char* nazwa) { return bar->FindButton(QString::fromLatin1(nazwa)); };
    QWidget* aktywna = PodajAktywnaKontrolke();
    const bool modyfikacja = CzyMoznaModyfikowac();
    const bool grupa36 = modyfikacja && CzyMoznaEdytowacPole(36);
    const bool odbiorca = CzyStronaZPrzodu(TsOdbiorca);
    const bool karty = JednoKontoLoj && odbiorca && aktywna == GrKarty;
    QWidget* strona = PgCtrl->currentWidget();

    if (TMStatusButton* b = przycisk("DodajTowary")) {
        // With a single loyalty account this button adds a card and moves to Ctrl+Insert. In the
        // other case it is switched off and gets plain Insert back.
        if (JednoKontoLoj && odbiorca) {
            b->SetVisible(grupa36);
            b->SetEnabled(grupa36);
            b->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
            b->SetText(Tekst("TFmQORFoModyfikuBText_00004", "Dodaj kartę"));
        } else {
            b->SetVisible(false);
            b->SetEnabled(false);
            b->SetShortCut(QKeySequence(Qt::Key_Insert));
            b->SetText(Tekst("TFmQORFoModyfikuBText_00005", "Dodaj towary"));
        }
    }

    // Speed buttons whose caption tells the key that works them while their field has the focus.
    struct TSkrot {
        // Control whose focus turns the signs on the two buttons into key names.
        QWidget* Pole;
        // Either may be null; podpis then does nothing.
        QToolButton *Dodaj, *Usun;
    };
    // The last two fields can only be cleared, so they have no add button.
    const TSkrot skroty[] = {{CbAdresy, SbDodajAdres, SbUsunAdres},
                             {CbRodzajWysylki, SbDodajRodzWysylki, SbUsunRodzWysylki},
                             {CbKurier, SbDodajKuriera, SbUsunKuriera},
                             {CbWojewodztwo, SbDodajWojewodztwo, SbUsunWojewodztwo},
                             {CbAdresyWojewodztwo, SbAdresyDodajWojew, SbAdresyUsunWojew},
                             {EdKrajKontrahenta, nullptr, SbKasujKrajKontrahenta},
                             {EdMagazynProd, nullptr, SbKasujMagazynProd}};
    if (TMStatusButton* b = przycisk("CbEdit"))
        b->SetEnabled(strona == TsAdresy || strona == TsDaneLog);
    if (TMStatusButton* b = przycisk("CbDel"))
        b->SetEnabled(strona == TsAdresy);
    // CbDel and Kasuj both use Delete, and these opposite conditions leave one of them enabled:
    // CbDel on the address page, Kasuj on the others.
    if (TMStatusButton* b = przycisk("Kasuj"))
        b->SetEnabled(strona != TsAdresy);

    if (TMStatusButton* b = przycisk("UsunTowar")) {
        // One button plays three parts: it removes an account, removes a card, or is hidden.
        // UsunKarteLubKonto tells the first two apart by the same tests.
        if (!JednoKontoLoj && odbiorca && aktywna == GrKonta) {
            int sklep = -1;
            // Removing an account needs right 1 and, for a saved contractor with Wykazy present,
            // that PodajNumerSklepu returns false. The null test has to come before that call, and
            // the number written to sklep is not used.
            const bool widoczny =
                modyfikacja && Reguly->CzyPrawo(1) &&
                (Kontrahent->CzyNowy() || Wykazy == nullptr || !Wykazy->PodajNumerSklepu(sklep, false));
            b->SetVisible(widoczny);
            // The button stays visible but grey when the current row has no account behind it.
            b->SetEnabled(widoczny && PodajKontoWiersza(GrKonta->GetRow()) != nullptr);
            b->SetText(Tekst("TFmQORFoModyfikuBText_00001", "Usuń konto"));
        } else if (karty) {
            // The account may be null, which counts here as having no cards.
            TKontoLojFormularza* k = PodajKontoLoj(false);
            const bool jest = grupa36 && k != nullptr && k->PodajLiczbeKart() > 0;
            b->SetVisible(jest);
            b->SetEnabled(jest);
            b->SetText(Tekst("TFmQORFoModyfikuBText_00006", "Usuń kartę"));
        } else {
            b->SetVisible(false);
            b->SetEnabled(false);
            b->SetText(Tekst("TFmQORFoModyfikuBText_00002", "Usuń"));
        }
    }
    if (TMStatusButton* b = przycisk("TabOdbiorca")) {
        // The button shows only while the card grid has the focus, where it opens the card's
        // details; ObsluzPrzycisk makes the same choice when it is pressed.
        b->SetVisible(karty);
        b->SetText(karty ? Tekst("TFmQORFoModyfikuBText_00007", "Szczegóły") : QStringLiteral("TabOdbiorca"));
    }
    const bool rabaty = CzyStronaZPrzodu(TsRabaty);
    if (TMStatusButton* b = przycisk("Cennik")) {
        const bool widoczny = rabaty && CzyCennikIndywidualny();
        b->SetVisible(widoczny);
        b->SetEnabled(widoczny && modyfikacja);
    }
    // One condition governs two bar buttons and the speed button SbTowRabStCena. ObsluzPrzycisk
    // also goes through that speed button, which Kliknij refuses while it is disabled.
    const bool wybraneTowary = modyfikacja && rabaty && CzyRabatyNaWybraneTowary();
    if (TMStatusButton* b = przycisk("DodRabStCenTow"))
        b->SetEnabled(wybraneTowary);
    SbTowRabStCena->setEnabled(wybraneTowary);
    if (TMStatusButton* b = przycisk("Kontekst"))
        b->SetEnabled(wybraneTowary);
    // The turnover comes from a hosting program's hook, which this tool never installs.
    if (TMStatusButton* b = przycisk("Obrot")) {
        b->SetVisible(false);
        b->SetEnabled(false);
    }
    if (TMStatusButton* b = przycisk("NumeryRej")) {
        b->SetVisible(true);
        b->SetEnabled(true);
    }
    for (const TSkrot& s : skroty) {
        // The null test matters: without a focused control no row may match.
        const bool fokus = aktywna != nullptr && aktywna == s.Pole;
        const auto podpis = [](QToolButton* sb, const QString& klawisz) {
            if (sb == nullptr)
                return;
            // The button keeps its own sign; the key stands in for it while the field has the focus.
            QString wlasny = sb->property("Znak").toString();
            // The sign is saved on the first pass, before any key name can replace it. Testing
            // whether the property exists, and not its text, keeps a button without a sign from
            // being saved again later with a key name as its sign.
            if (!sb->property("Znak").isValid()) {
                wlasny = sb->text();
                sb->setProperty("Znak", wlasny);
            }
            const QString tekst = klawisz.isEmpty() ? wlasny : klawisz;
            // Nothing to do when the text is already right, which spares the font measuring on
            // repeated calls.
            if (sb->text() == tekst)
                return;
            // The key's name is longer than the sign: it takes a smaller font rather than leave the button.
            QFont czcionka;
            // For the button's own sign the font stays default-constructed, and setting that gives
            // the widget its inherited font back.
            if (!klawisz.isEmpty()) {
                czcionka = sb->parentWidget()->font();
                // Six pixels are kept as a margin: a text 20 pixels wide needs 26, so on a button
                // 24 wide the font shrinks until the sum fits.
                while (QFontMetrics(czcionka).horizontalAdvance(tekst) + 6 > sb->width()) {
                    // A font is sized in points or in pixels, and Qt reports -1 for the other
                    // unit, so only one branch applies. From 8 points it goes 7.5, 7 and so on
                    // down to 4; then the loop ends even if the text is still too wide, or it
                    // would never stop.
                    if (czcionka.pointSizeF() > 4)
                        czcionka.setPointSizeF(czcionka.pointSizeF() - 0.5);
                    else if (czcionka.pixelSize() > 6)
                        czcionka.setPixelSize(czcionka.pixelSize() - 1);
                    else
                        break;
                }
            }
            sb->setFont(czcionka);
            sb->setText(tekst);
        };
        podpis(s.Dodaj, fokus ? QStringLiteral("Ins") : QString());
        podpis(s.Usun, fokus ? QStringLiteral("Del") : QString());
    }
    UstawSkrotKasujKontoMatka();
    if (TMStatusButton* b = przycisk("OdbPlatnika"))
        b->SetEnabled(strona == TsOdbiorca);
    if (TMStatusButton* b = przycisk("DostPlatnika"))
        b->SetEnabled(strona == TsDostawca);
    if (TMStatusButton* b = przycisk("AktualizacjaDanych")) {
        const bool tak = modyfikacja && Reguly->CzyPrawo(151);
        b->SetVisible(tak);
        b->SetEnabled(tak);
    }
    if (TMStatusButton* b = przycisk("SprawdzenieStatusuVat")) {
        const bool tak = CzyMoznaEdytowacPole(55) && CzyMoznaEdytowacCzynnyPodatnikVat();
        b->SetVisible(tak);
        b->SetEnabled(tak);
    }
    if (TMStatusButton* b = przycisk("Pracownik"))
        b->SetEnabled(modyfikacja);
    // These two speed buttons must be set before the CtrlP part below, which reads their enabled
    // state.
    SbPWD->setEnabled(modyfikacja && CzyMoznaEdytowacPole(46));
    SbEkspPWD->setEnabled(modyfikacja && CzyMoznaEdytowacPole(47));
    if (TMStatusButton* b = przycisk("CtrlP")) {
        // The button is never shown, but its text and enabled state follow one of three uses: the
        // regular customer's parameters, the import password or the export password.
        b->SetVisible(false);
        const bool ogolne = strona == TsOgolne;
        if (odbiorca && CbStalyKlient->isChecked()) {
            b->SetText(Tekst("TFmQORFoModyfikuBText_00011", "Parametry st. kli."));
            b->SetEnabled(true);
        } else if (ogolne && PgFtp->currentWidget() == TsFtpImport) {
            b->SetText(Tekst("TFmQORFoModyfikuBText_00012", "Hasło"));
            b->SetEnabled(SbPWD->isEnabled());
        } else if (ogolne && PgFtp->currentWidget() == TsFtpEksport) {
            b->SetText(Tekst("TFmQORFoModyfikuBText_00013", "Hasło"));
            b->SetEnabled(SbEkspPWD->isEnabled());
        } else {
            b->SetText(QString());
            b->SetEnabled(false);
        }
    }
    if (TMStatusButton* b = przycisk("EksportDaneOsobowe")) {
        const bool osoba = Kontrahent->CzyOsoba();
        b->SetVisible(osoba);
        b->SetEnabled(osoba);
    }
    // The base runs after the window's own buttons are set, and the lines below must stay after it
    // so that they have the last word on Zastosuj.
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    // The base offers "Zastosuj" by its own rule; here OK alone saves.
    if (TMStatusButton* b = przycisk("Zastosuj")) {
        b->SetVisible(false);
        b->SetEnabled(false);
    }
}

// Opens the details of the card in the current row. It returns false only when there is no such
// card; closing the details without a change still gives true.
bool TFmQORFormularzKontrahenta::PokazSzczegolyKarty()
{
    TKontoLojFormularza* k = PodajKontoLoj(false);
    const int wiersz = GrKarty->GetRow();
    if (k == nullptr || wiersz < 0 || wiersz >= k->PodajLiczbeKart())
        return false;
    // One flag per editable part of the card; a card not yet saved keeps all seven open.
    std::array<bool, 7> edycja{true, true, true, true, true, true, true};
    if (k->PodajIdKarty(wiersz) >= 0) {
        // A saved card has its first part locked for good, and the other six depend on the groups
        // below. The index is shifted by one: group 40 rules flag 1, and group 37, at i = 2, rules
        // flag 3.
        edycja[0] = false;
        const int grupy[] = {40, 41, 37, 42, 43, 44};
        for (int i = 0; i < 6; ++i)
            edycja[i + 1] = CzyMoznaEdytowacPole(grupy[i]);
    }
    // A true result is taken as a change, so the grid is shown again and the state of the controls
    // worked out anew.
    if (TUslugiKontLojFormularza::Biezace().SzczegolyKarty(Wykazy, *k, wiersz, edycja)) {
        Pokaz(GrKarty);
        UstawStanKontrolek();
    }
    return true;
}

// Opens the card details with row -1, which stands for a card not yet in the grid, and all parts
// editable. It always returns true, so the key counts as handled even when no card was added.
bool TFmQORFormularzKontrahenta::DodajKarte()
{
    PokazKontrolke(GrKarty);
    // This is the one place here that passes true; the methods that only look at or remove cards
    // pass false.
    TKontoLojFormularza* k = PodajKontoLoj(true);
    if (k == nullptr)
        return true;
    if (TUslugiKontLojFormularza::Biezace().SzczegolyKarty(Wykazy, *k, -1,
                                                           {true, true, true, true, true, true, true})) {
        Pokaz(GrKarty);
        Pokaz(MEdStan);
        Pokaz(EdKontoMatka);
        PokazKontrolke(GrKarty);
        UstawStanKontrolek();
    }
    return true;
}

// Removes the account or card in the current row, depending on JednoKontoLoj and the focused grid.
// False means that the conditions were not met; a card that may not be removed still gives true,
// because the user has been told why.
bool TFmQORFormularzKontrahenta::UsunKarteLubKonto()
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    const bool odbiorca = CzyStronaZPrzodu(TsOdbiorca);
    const bool modyfikacja = CzyMoznaModyfikowac();
    if (!JednoKontoLoj && odbiorca && aktywna == GrKonta) {
        int sklep = -1;
        // The grid may have no current row, so the index is checked before UsunKonto gets it.
        const int wiersz = GrKonta->GetRow();
        if (!modyfikacja || !Reguly->CzyPrawo(1) || wiersz < 0 ||
            !(Kontrahent->CzyNowy() || Wykazy == nullptr || !Wykazy->PodajNumerSklepu(sklep, false)))
            return false;
        UsunKonto(wiersz);
        Pokaz(GrKonta);
        return true;
    }
    if (!(JednoKontoLoj && odbiorca && aktywna == GrKarty && modyfikacja && CzyMoznaEdytowacPole(36)))
        return false;
    TKontoLojFormularza* k = PodajKontoLoj(false);
    const int wiersz = GrKarty->GetRow();
    if (k == nullptr || wiersz < 0 || wiersz >= k->PodajLiczbeKart())
        return false;
    // An id of 0 or more marks a card already in the database. Such a card stays, and only one
    // added in this window can be taken out again.
    if (k->PodajIdKarty(wiersz) >= 0) {
        TxTools::MsgBox(Tekst("MFoObsluzPrTxToolsMsgBox",
                              "Wskazana karta jest już wpisana do bazy. Nie można jej usunąć."),
                        Tekst("MFoObsluzPrTxToolsMsgBox_00001", "Usuwanie karty"),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return true;
    }
    if (k->UsunNowaKarte(wiersz)) {
        Pokaz(GrKarty);
        UstawStanKontrolek();
    }
    return true;
}

// Compares the button's name with each known one in turn, and the first match decides. Changing
// pages needs ogolnieDozwolone, most other actions need akcjaDozwolona, and names not known here
// go to the base window. The result tells whether the press was taken up.
bool TFmQORFormularzKontrahenta::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                bool akcjaDozwolona)
{
    const auto jest = [&](const char* n) { return przycisk->HasName(QString::fromLatin1(n)); };
    QWidget* aktywna = PodajAktywnaKontrolke();
    const bool modyfikacja = CzyMoznaModyfikowac();
    const auto grupa = [this, modyfikacja](int g) { return modyfikacja && CzyMoznaEdytowacPole(g); };

    // The page keys.
    struct TKlawiszStrony {
        const char* Przycisk;
        QWidget* Strona;
    };
    // TabOdbiorca is left out because it can also open card details and so has its own branch
    // below.
    const TKlawiszStrony strony[] = {{"TabOgolne", TsOgolne},       {"TabDostawca", TsDostawca},
                                     {"TabProducent", TsProducent}, {"TabSklep", TsSklep},
                                     {"TabRabaty", TsRabaty},       {"TabDaneLog", TsDaneLog},
                                     {"TabAdresy", TsAdresy},       {"TabProdukcja", TsProdukcja}};
    for (const TKlawiszStrony& s : strony)
        if (jest(s.Przycisk))
            return ogolnieDozwolone && ZmienStrone(s.Strona);
    if (jest("PrevTab") || jest("NextTab")) {
        if (!ogolnieDozwolone)
            return false;
        const int n = PgCtrl->count();
        // A step back is written as n - 1 forward, which keeps the remainder from going negative:
        // with 5 pages, going back from page 0 gives (0 + 4) % 5 = 4.
        const int krok = jest("NextTab") ? 1 : n - 1;
        // Hidden tabs are passed over. After n tries the search has come round to the starting
        // page, so it ends even when no tab is visible.
        for (int i = (PgCtrl->currentIndex() + krok) % n, proby = 0; proby < n; i = (i + krok) % n, ++proby)
            if (PgCtrl->isTabVisible(i))
                return ZmienStrone(PgCtrl->widget(i));
        return false;
    }
    if (jest("PrevTabInaczej") || jest("NextTabInaczej")) {
        if (!ogolnieDozwolone)
            return false;
        // The second pair of keys is passed on to the first pair's buttons, so the page search
        // exists once.
        TMStatusButton* b = StatBar->FindButton(jest("NextTabInaczej") ? QStringLiteral("NextTab")
                                                                       : QStringLiteral("PrevTab"));
        return b != nullptr && b->DoClick();
    }
    if (jest("TabOdbiorca")) {
        if (!ogolnieDozwolone || !PgCtrl->isTabVisible(PgCtrl->indexOf(TsOdbiorca)))
            return false;
        // With the card grid focused the page is already in front, so the key is free to open the
        // card's details.
        if (JednoKontoLoj && PgCtrl->currentWidget() == TsOdbiorca && aktywna == GrKarty)
            return PokazSzczegolyKarty();
        return ZmienStrone(TsOdbiorca);
    }
    // Stopped here, since an unlisted name would otherwise reach the base window, which has its
    // own handling of this button.
    if (jest("Zastosuj"))
        return false;

    // Each name with a branch below must also be listed here, or the press goes to the base window
    // and the branch is never reached.
    const bool znany = jest("TowaryDostawcy") || jest("TowaryOdbiorcy") || jest("FormularzStalegoKlienta") ||
                       jest("TowaryProducenta") || jest("DodajTowary") || jest("UsunTowar") ||
                       jest("Cennik") || jest("DodRabStCenTow") || jest("Kontekst") || jest("Kasuj") ||
                       jest("NumeryRej") || jest("Obrot") || jest("CbEdit") || jest("CbDel") ||
                       jest("CtrlP") || jest("OdbPlatnika") || jest("DostPlatnika") ||
                       jest("AktualizacjaDanych") || jest("SprawdzenieStatusuVat") || jest("Zgody") ||
                       jest("EksportDaneOsobowe") || jest("Pracownik");
    if (!znany)
        return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);

    // Adding to and removing from the active list need no action flag.
    if (jest("CbEdit")) {
        // The focused list decides which add button is pressed. The address and province lists
        // also ask for their groups, 35 and 3, and Kliknij refuses a disabled button for all four.
        if (aktywna == CbRodzajWysylki)
            return Kliknij(SbDodajRodzWysylki);
        if (aktywna == CbKurier)
            return Kliknij(SbDodajKuriera);
        if (aktywna == CbAdresy && grupa(35))
            return Kliknij(SbDodajAdres);
        if (aktywna == CbWojewodztwo && grupa(3))
            return Kliknij(SbDodajWojewodztwo);
        return false;
    }
    if (jest("CbDel"))
        return aktywna == CbAdresy && Kliknij(SbUsunAdres);
    // From here on each branch needs the action flag, so CbEdit and CbDel have to stay above this
    // line.
    if (!akcjaDozwolona)
        return false;

    TDmQORKontrahent* k = Kontrahent;
    // The goods of a supplier, recipient or producer open only for a saved contractor that has the
    // role, with the matching page in front.
    if (jest("TowaryDostawcy"))
        return CzyStronaZPrzodu(TsDostawca) && !k->CzyNowy() && k->CzyDostawca() && Kliknij(SbTowaryDostawcy);
    if (jest("TowaryOdbiorcy"))
        return CzyStronaZPrzodu(TsOdbiorca) && !k->CzyNowy() && k->CzyOdbiorca() && Kliknij(SbTowaryOdbiorcy);
    if (jest("FormularzStalegoKlienta"))
        return CzyStronaZPrzodu(TsOdbiorca) && k->CzyRegulyRabatowe() && CbStalyKlient->isChecked() &&
               Kliknij(SbFormularzStalegoKlienta);
    if (jest("TowaryProducenta"))
        return CzyStronaZPrzodu(TsProducent) && !k->CzyNowy() && k->CzyProducent() &&
               Kliknij(SbTowaryProducenta);
    if (jest("DodajTowary"))
        return JednoKontoLoj && CzyStronaZPrzodu(TsOdbiorca) && grupa(36) && DodajKarte();
    if (jest("UsunTowar"))
        return UsunKarteLubKonto();
    // The popup opens from the status bar button itself, not through a speed button.
    if (jest("Cennik")) {
        if (!CzyStronaZPrzodu(TsRabaty) || !modyfikacja || !CzyCennikIndywidualny())
            return false;
        przycisk->DoPopupMenu(PopMenCennik);
        return true;
    }
    const bool wybraneTowary = CzyStronaZPrzodu(TsRabaty) && modyfikacja && CzyRabatyNaWybraneTowary();
    if (jest("DodRabStCenTow"))
        return wybraneTowary && Kliknij(SbTowRabStCena);
    if (jest("Kontekst")) {
        // The list is tested for being present before it is asked whether it can be filtered.
        if (!wybraneTowary || !ListaProducentow || !ListaProducentow->CzyMoznaFiltrowac(false))
            return false;
        // Changed filters call for a reload first, then a move to the first row, which an empty
        // list does not have, and last a redraw of the grids. Leaving the filters unchanged still
        // counts as handled.
        if (ListaProducentow->EdytujFiltryKontekstowe(PodajKluczRejestru(), false, QString(), -1)) {
            WczytajProducentow();
            if (ListaProducentow->PodajIlosc() > 0)
                ListaProducentow->UstawPozycje(0);
            OdswiezSiatkiProducentow();
        }
        return true;
    }
    if (jest("Kasuj")) {
        if (!modyfikacja)
            return false;
        // The focused field decides what is cleared, and each branch first checks that it applies.
        // For the id fields 0 is a valid value and only a negative one means that nothing is set.
        if (aktywna == EdMagazyn)
            return k->PodajMagId() >= 0 && Kliknij(SbKasujMagazyn);
        if (aktywna == EdMagazynProd)
            return k->PodajMagazynProducenta() >= 0 && Kliknij(SbKasujMagazynProd);
        if (aktywna == EdKraj)
            return k->PodajKrajId() >= 0 && Kliknij(SbKasujKraj);
        if (aktywna == EdKrajKontrahenta)
            return k->PodajKontrKrajId() >= 0 && CzyMoznaEdytowacPole(3) && Kliknij(SbKasujKrajKontrahenta);
        if (aktywna == CbWojewodztwo)
            return !k->PodajWojewodztwo().isEmpty() && CzyMoznaEdytowacPole(3) && Kliknij(SbUsunWojewodztwo);
        if (aktywna == EdCentralaDlaPelvino)
            return CzyWidocznaCentralaFranszyzy() && Kliknij(SbKasujCentralaDlaPelvino);
        if (aktywna == CbRodzajWysylki)
            return CzyMoznaEdytowacPole(34) && !k->PodajOpis(63).isEmpty() && Kliknij(SbUsunRodzWysylki);
        if (aktywna == CbKurier)
            return CzyMoznaEdytowacPole(34) && !k->PodajOpis(64).isEmpty() && Kliknij(SbUsunKuriera);
        return false;
    }
    // The window opens without the right to modify as well; the argument passes that right on.
    if (jest("NumeryRej"))
        return PokazNumeryRejestracyjne(modyfikacja);
    if (jest("Obrot"))
        return false;
    if (jest("CtrlP")) {
        // The three uses are tested in the same order as in ModyfikujPrzyciski, so the action
        // matches the text set there.
        const bool ogolne = PgCtrl->currentWidget() == TsOgolne;
        if (CzyStronaZPrzodu(TsOdbiorca) && CbStalyKlient->isChecked())
            return Kliknij(SbParametryStKli);
        if (ogolne && PgFtp->currentWidget() == TsFtpImport && grupa(46))
            return Kliknij(SbPWD);
        if (ogolne && PgFtp->currentWidget() == TsFtpEksport && grupa(47))
            return Kliknij(SbEkspPWD);
        return false;
    }
    // Leads to the payer button of the side, but only with its page in front and its group, 52 or
    // 54, open for editing.
    if (jest("OdbPlatnika"))
        return CzyStronaZPrzodu(TsOdbiorca) && grupa(52) && Kliknij(SbOdbPlatnika);
    if (jest("DostPlatnika"))
        return CzyStronaZPrzodu(TsDostawca) && grupa(54) && Kliknij(SbDostPlatnika);
    if (jest("AktualizacjaDanych"))
        return AktualizacjaDanych(true);
    if (jest("SprawdzenieStatusuVat"))
        return SprawdzenieStatusuVat(true);
    // isVisible is also false when a parent is hidden, so the key works only while the button can
    // be seen.
    if (jest("Zgody"))
        return SbZgody->isVisible() && SbZgody->isEnabled() && Kliknij(SbZgody);
    if (jest("EksportDaneOsobowe")) {
        // The export needs a person and an export service that has been set; with either missing
        // the press is not taken up.
        if (!k->CzyOsoba() || !TUslugiKontrahenta::Biezace().EksportDanychOsobowych)
            return false;
        k->EksportujDaneOsobowe();
        return true;
    }
    if (jest("Pracownik"))
        return Kliknij(SbPracownik);
    // Reached only if a name is added to the list above without a branch of its own.
    return false;
}
