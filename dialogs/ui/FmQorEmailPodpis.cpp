/*
 * Shows and edits a set of e-mail signatures, either the user's own or the global one, and can
 * also run as a plain picker. The set lives in Podpisy: Wczytaj loads it, WypelnijListe and
 * CbPodpisClick copy it into the controls, and the button handler sends changes back to it. Two
 * flags, Edycja and TrybWyboru, decide which fields, tabs and buttons are available, so after
 * either changes UstawEdycje or ModyfikujPrzyciski has to run. PokazWybor builds the normal window
 * first, then switches it to picking and returns the chosen position.
 */
#include "dialogs/ui/FmQorEmailPodpis.h"

#include "dialogs/EmailPodpisy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
// The id is plain ASCII, but the default text holds Polish letters, so it must be read as UTF-8;
// read as Latin-1, the "ł" in "Tytuł:" would turn into two wrong characters.
QString TekstPodpisu(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorEmPo_001"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}

// A check box whose text stands left of the box.
QCheckBox* PoleWyboru(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* p = new QCheckBox(tekst, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setLayoutDirection(Qt::RightToLeft);
    return p;
}

// Title and text editors of one tab, under their labels.
void UlozTytulITresc(QWidget* strona, QGridLayout* uklad, int wiersz, QLineEdit* tytul, QPlainTextEdit* tresc)
{
    // Fills two grid rows, wiersz and wiersz + 1. The edit tab passes 1 because row 0 holds the
    // signature list, so its default check box goes to row 3; the new-signature tab passes 0.
    auto* lblTytul = new QLabel(TekstPodpisu("LblTytulCaption", "Tytuł:"), strona);
    lblTytul->setBuddy(tytul);
    auto* lblTresc = new QLabel(TekstPodpisu("LblTrescCaption", "Treść:"), strona);
    lblTresc->setBuddy(tresc);
    uklad->addWidget(lblTytul, wiersz, 0);
    uklad->addWidget(tytul, wiersz, 1);
    uklad->addWidget(lblTresc, wiersz + 1, 0, Qt::AlignTop);
    uklad->addWidget(tresc, wiersz + 1, 1);
    // Gives spare height to the text editor, so enlarging the window does not spread the one-line
    // rows apart.
    uklad->setRowStretch(wiersz + 1, 1);
}

// Each message has its own title id for translation, while the built-in title stays the same.
void Uwaga(const char* id, const char* tekst, const char* idTytulu)
{
    TxTools::MsgBox(TekstPodpisu(id, tekst), TekstPodpisu(idTytulu, "Uwaga"),
                    TxTools::mbOK | TxTools::mbIconWarning);
}

// True only for a clear yes; any other way out of the box counts as no. The second button is the
// default one, which suits the two uses here, deleting a signature and dropping unsaved edits.
bool Pytanie(const char* id, const char* tekst, const char* idTytulu)
{
    return TxTools::MsgBox(TekstPodpisu(id, tekst), TekstPodpisu(idTytulu, "Uwaga"),
                           TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
           TxTools::idYes;
}
} // namespace

// Builds the controls and buttons first, then connects signals, and loads data last, because
// Wczytaj and UstawEdycje write to nearly all of these widgets. The wykazy pointer is kept but not
// owned.
TFmQorEmailPodpis::TFmQorEmailPodpis(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Podpisy(std::make_unique<TEmailPodpisy>(wykazy))
{
    setObjectName(u"FmQorEmailPodpis"_s);
    setWindowTitle(TekstPodpisu("Caption", "Konfiguracja podpisu wiadomości Email"));
    resize(520, 420);
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(8, 8, 8, 4);
    auto* gora = new QHBoxLayout;
    auto* lblKonfig = new QLabel(TekstPodpisu("LblKonfiguracjaCaption", "Konfiguracja:"), obszar);
    CbKonfiguracja = new QComboBox(obszar);
    CbKonfiguracja->setObjectName(u"CbKonfiguracja"_s);
    // The order matters: CzyGlobalne and the end of this constructor treat index 0 as the user's
    // set and index 1 as the global one.
    CbKonfiguracja->addItems({TekstPodpisu("CbKonfiguracjaItems1", "Użytkownika"),
                              TekstPodpisu("CbKonfiguracjaItems2", "Globalna")});
    lblKonfig->setBuddy(CbKonfiguracja);
    gora->addWidget(lblKonfig);
    gora->addWidget(CbKonfiguracja, 1);
    uklad->addLayout(gora);

    PgCtrl = new QTabWidget(obszar);
    PgCtrl->setObjectName(u"PgCtrl"_s);
    TsPodpis = new QWidget(PgCtrl);
    TsPodpis->setObjectName(u"TsPodpis"_s);
    auto* siatka = new QGridLayout(TsPodpis);
    auto* lblPodpis = new QLabel(TekstPodpisu("LblPodpisCaption", "Podpis:"), TsPodpis);
    CbPodpis = new QComboBox(TsPodpis);
    CbPodpis->setObjectName(u"CbPodpis"_s);
    lblPodpis->setBuddy(CbPodpis);
    siatka->addWidget(lblPodpis, 0, 0);
    siatka->addWidget(CbPodpis, 0, 1);
    EdTytul = new QLineEdit(TsPodpis);
    EdTytul->setObjectName(u"EdTytul"_s);
    EdTytul->setMaxLength(250);
    MTresc = new QPlainTextEdit(TsPodpis);
    MTresc->setObjectName(u"MTresc"_s);
    UlozTytulITresc(TsPodpis, siatka, 1, EdTytul, MTresc);
    CbxDomPodpis =
        PoleWyboru(TsPodpis, "CbxDomPodpis", TekstPodpisu("CbxDomPodpisCaption", "Domyślny podpis:"));
    siatka->addWidget(CbxDomPodpis, 3, 0, 1, 2, Qt::AlignLeft);
    PgCtrl->addTab(TsPodpis, TekstPodpisu("TsPodpisCaption", "Podpis"));
    TsNowy = new QWidget(PgCtrl);
    TsNowy->setObjectName(u"TsNowy"_s);
    auto* siatkaNowego = new QGridLayout(TsNowy);
    EdNowyTytul = new QLineEdit(TsNowy);
    EdNowyTytul->setObjectName(u"EdNowyTytul"_s);
    EdNowyTytul->setMaxLength(250);
    MNowyTresc = new QPlainTextEdit(TsNowy);
    MNowyTresc->setObjectName(u"MNowyTresc"_s);
    UlozTytulITresc(TsNowy, siatkaNowego, 0, EdNowyTytul, MNowyTresc);
    PgCtrl->addTab(TsNowy, TekstPodpisu("TsNowyCaption", "Dodaj nowy podpis"));
    uklad->addWidget(PgCtrl, 1);

    // The check box has its own panel so that PokazWybor can hide the whole bottom strip with one
    // call.
    PanWyborPodpPrzedEksp = new QWidget(obszar);
    PanWyborPodpPrzedEksp->setObjectName(u"PanWyborPodpPrzedEksp"_s);
    auto* dol = new QHBoxLayout(PanWyborPodpPrzedEksp);
    dol->setContentsMargins(0, 4, 0, 0);
    CbWyborPodpPrzedEksp =
        PoleWyboru(PanWyborPodpPrzedEksp, "CbWyborPodpPrzedEksp",
                   TekstPodpisu("CbWyborPodpPrzedEkspCaption", "Wybór podpisu przed eksportem:"));
    dol->addWidget(CbWyborPodpPrzedEksp);
    dol->addStretch(1);
    uklad->addWidget(PanWyborPodpPrzedEksp);

    // F2 and Escape are each given to two buttons, OK with PodpWybor and Anuluj with
    // PodpBezWyboru. ModyfikujPrzyciski shows only one of each pair at a time, depending on
    // TrybWyboru.
    StatBar->AddButton(u"OK"_s, TekstPodpisu("StatBarButtons1Text_00005", "Zapis i wyjście"),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstPodpisu("StatBarButtons1Text_00006", "Zamknij"),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Czysc"_s, TekstPodpisu("StatBarButtons1Text_00007", "Czyść dane konfiguracji"),
                       QKeySequence(Qt::Key_F3), false);
    StatBar->AddButton(u"Usun"_s, TekstPodpisu("StatBarButtons1Text_00008", "Usuń podpis"),
                       QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"Edytuj"_s, TekstPodpisu("StatBarButtons1Text_00009", "Edytuj"),
                       QKeySequence(Qt::Key_F7));
    StatBar->AddButton(u"PodpWybor"_s, TekstPodpisu("StatBarButtons1Text_00010", "Wybór"),
                       QKeySequence(Qt::Key_F2), false);
    StatBar->AddButton(u"PodpBezWyboru"_s, TekstPodpisu("StatBarButtons1Text_00011", "Bez wyboru"),
                       QKeySequence(Qt::Key_Escape), false);
    PrzetlumaczPrzyciski(u"QorWyDok_FQorEmPo_001"_s, PrzyciskiPol());

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so code
    // that moves the selection itself has to call CbPodpisClick afterwards.
    connect(CbPodpis, &QComboBox::activated, this, [this] { CbPodpisClick(); });
    // Wraps a handler so that a standard exception from storing or loading is shown to the user;
    // Qt does not support exceptions leaving a slot into its event loop.
    auto obsluz = [this](void (TFmQorEmailPodpis::*akcja)()) {
        return [this, akcja] {
            try {
                (this->*akcja)();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        };
    };
    connect(CbxDomPodpis, &QCheckBox::clicked, this, obsluz(&TFmQorEmailPodpis::CbxDomPodpisClick));
    connect(CbWyborPodpPrzedEksp, &QCheckBox::clicked, this,
            obsluz(&TFmQorEmailPodpis::CbWyborPodpPrzedEkspClick));
    connect(CbKonfiguracja, &QComboBox::activated, this, obsluz(&TFmQorEmailPodpis::CbKonfiguracjaChange));
    // Connected after both tabs are added, so building the pages does not trigger it. Later each
    // tab change recomputes the buttons, since OK, Usun and Edytuj depend on the current page.
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { ModyfikujPrzyciski(StatBar); });

    const bool globalne = TEmailPodpisy::CzyKonfiguracjaGlobalna(Wykazy);
    CbKonfiguracja->setCurrentIndex(globalne ? 1 : 0);
    Wczytaj(globalne);
    // Must follow Wczytaj: whether Edytuj is shown depends on the number of loaded signatures.
    UstawEdycje(false);
}

// Defined here because the header only forward-declares TEmailPodpisy, and the unique_ptr needs
// the complete type to delete it.
TFmQorEmailPodpis::~TFmQorEmailPodpis() = default;

// The list box itself is the record of which set is in use; an index other than 1 means the user's
// set.
bool TFmQorEmailPodpis::CzyGlobalne() const
{
    return CbKonfiguracja->currentIndex() == 1;
}

// Rebuilds the list from Podpisy and clamps the wanted position. With three signatures, 5 selects
// index 2 and a negative value selects 0; an empty set gives -1. The title and text fields are not
// refreshed here.
void TFmQorEmailPodpis::WypelnijListe(int pozycja)
{
    CbPodpis->clear();
    CbPodpis->addItems(Podpisy->PodajTytuly());
    CbPodpis->setCurrentIndex(Podpisy->PodajLiczbe() == 0 ? -1
                                                          : qBound(0, pozycja, Podpisy->PodajLiczbe() - 1));
}

// Replaces the signatures held in memory with the chosen set and shows its default signature, or
// the first one if none is default. Fields on the new-signature tab are left alone, so text typed
// there survives a change of set.
void TFmQorEmailPodpis::Wczytaj(bool globalne)
{
    Podpisy->ZnanyZestaw = true;
    Podpisy->ZestawGlobalny = globalne;
    Podpisy->Wyczysc();
    Podpisy->Zaladuj(globalne);
    Ladowanie = true;
    // Clears Ladowanie on every way out, including an exception; a flag left on would make
    // CbxDomPodpisClick ignore the user's later clicks.
    struct TKoniec {
        bool& Flaga;
        ~TKoniec() { Flaga = false; }
    } koniec{Ladowanie};
    CbxDomPodpis->setChecked(false);
    WypelnijListe(0);
    EdTytul->clear();
    MTresc->clear();
    int pozycja = -1;
    QString tytul, tresc;
    if (Podpisy->PodajDomyslny(pozycja, tytul, tresc)) {
        CbPodpis->setCurrentIndex(pozycja);
        CbxDomPodpis->setChecked(true);
        EdTytul->setText(tytul);
        MTresc->setPlainText(tresc);
    } else {
        // Without a default, WypelnijListe(0) has already selected the first signature, or none in
        // an empty set; this call fills or empties the fields to match.
        CbPodpisClick();
    }
    CbWyborPodpPrzedEksp->setChecked(Podpisy->CzyWyborPrzedEksportem());
}

void TFmQorEmailPodpis::CbPodpisClick()
{
    const TEmailPodpis* p = Podpisy->PodajPodpis(CbPodpis->currentIndex());
    EdTytul->setText(p != nullptr ? p->Tytul : QString());
    MTresc->setPlainText(p != nullptr ? p->Tresc : QString());
    // Wczytaj may call this while Ladowanie is already true, so the earlier value is put back;
    // setting plain false would end the loading state too soon.
    const bool poprzednie = Ladowanie;
    Ladowanie = true;
    CbxDomPodpis->setChecked(p != nullptr && p->Domyslny);
    Ladowanie = poprzednie;
}

// Passes the mark to Podpisy at once, without waiting for OK. Changes made while Ladowanie is set
// come from filling the controls and are not stored.
void TFmQorEmailPodpis::CbxDomPodpisClick()
{
    if (!Ladowanie)
        Podpisy->UstawDomyslny(CbPodpis->currentIndex(), CbxDomPodpis->isChecked(), CzyGlobalne());
}

void TFmQorEmailPodpis::CbWyborPodpPrzedEkspClick()
{
    Podpisy->ZapiszWyborPrzedEksportem(CbWyborPodpPrzedEksp->isChecked());
}

void TFmQorEmailPodpis::CbKonfiguracjaChange()
{
    Wczytaj(CzyGlobalne());
}

// Switches between viewing and editing the selected signature. Edycja is set first because
// ModyfikujPrzyciski, called at the end and also on a tab change, reads it.
void TFmQorEmailPodpis::UstawEdycje(bool edycja)
{
    Edycja = edycja;
    CbPodpis->setEnabled(!edycja);
    CbxDomPodpis->setEnabled(!edycja);
    EdTytul->setEnabled(edycja);
    MTresc->setEnabled(edycja);
    EdTytul->setFocusPolicy(edycja ? Qt::StrongFocus : Qt::NoFocus);
    MTresc->setFocusPolicy(edycja ? Qt::StrongFocus : Qt::NoFocus);
    // The new-signature tab is hidden during editing, so OK cannot mean both saving an edit and
    // adding an entry, and picking never offers it.
    UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TsNowy), !edycja && !TrybWyboru);
    ModyfikujPrzyciski(StatBar);
}

void TFmQorEmailPodpis::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool nowy = PgCtrl->currentWidget() == TsNowy;
    auto ustaw = [bar](const char* nazwa, bool widoczny, bool wlaczony) {
        if (TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa))) {
            b->SetVisible(widoczny);
            b->SetEnabled(wlaczony);
        }
    };
    // In choice mode the two choice buttons are shown and the other action buttons are hidden,
    // whatever the tab or edit state.
    if (TrybWyboru) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            TMStatusButton* b = bar->GetButton(i);
            const bool wyboru = b->HasName(u"PodpWybor"_s) || b->HasName(u"PodpBezWyboru"_s);
            bool pola = false;
            for (const QString& nazwa : PrzyciskiPol())
                pola = pola || b->HasName(nazwa);
            // The hidden buttons that move between fields keep their state.
            if (!pola) {
                b->SetVisible(wyboru);
                b->SetEnabled(wyboru);
            }
        }
    } else {
        const bool zapis = nowy || Edycja;
        ustaw("OK", zapis, zapis);
        if (zapis)
            bar->FindButton(u"OK"_s)->SetText(TekstPodpisu("TFmQorEmModyfikuBText", "Zapisz podpis"));
        ustaw("Usun", !nowy && !Edycja, !nowy && !Edycja);
        // Edytuj needs at least one signature. While one is being edited the button stays visible
        // but disabled: with three signatures, OK is then shown, Usun hidden and Edytuj greyed.
        const bool edytuj = !nowy && Podpisy->PodajLiczbe() > 0;
        ustaw("Edytuj", edytuj, edytuj && !Edycja);
        ustaw("PodpWybor", false, false);
        ustaw("PodpBezWyboru", false, false);
    }
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQorEmailPodpis::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const bool globalne = CzyGlobalne();
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        // Edycja is tested before the tab, so OK saves the signature being edited or, on the other
        // tab, adds a new one. Neither closes the window.
        if (Edycja) {
            if (EdTytul->text().isEmpty() || MTresc->toPlainText().isEmpty()) {
                Uwaga("TFmQorEmObsluzPrstr", "Wszystkie pola muszą być uzupełnione!",
                      "zPrTxToolsMsgBoxstrc_str");
                return true;
            }
            // The position is remembered so the same signature is selected again after the list is
            // rebuilt. Leaving edit mode only disables the fields, so their text can still be read
            // for Zmien.
            const int pozycja = CbPodpis->currentIndex();
            UstawEdycje(false);
            Podpisy->Zmien(pozycja, EdTytul->text(), globalne, MTresc->toPlainText());
            WypelnijListe(pozycja);
            CbPodpisClick();
        } else if (PgCtrl->currentWidget() == TsNowy) {
            if (EdNowyTytul->text().isEmpty() || MNowyTresc->toPlainText().isEmpty()) {
                Uwaga("TFmQorEmObsluzPrstr_00001", "Wszystkie pola muszą być uzupełnione!",
                      "zPrTxToolsMsgBoxstrc_str_00001");
                return true;
            }
            Podpisy->Dodaj(EdNowyTytul->text(), MNowyTresc->toPlainText(), globalne);
            // Selects the last entry: when the count grows from 3 to 4, index 3 is chosen.
            WypelnijListe(Podpisy->PodajLiczbe() - 1);
            CbPodpisClick();
            Uwaga("TFmQorEmObsluzPrstr_00002", "Podpis zapisany", "zPrTxToolsMsgBoxstrc_str_00002");
            EdNowyTytul->clear();
            MNowyTresc->clear();
            PgCtrl->setCurrentWidget(TsPodpis);
        }
        ModyfikujPrzyciski(StatBar);
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (Pytanie("TFmQorEmObsluzPrstr_00003", "Czy na pewno usunąć podpis?", "rifTxToolsMsgBoxstrc_str") &&
            CbPodpis->currentIndex() >= 0) {
            Podpisy->Usun(CbPodpis->currentIndex(), globalne);
            WypelnijListe(0);
            CbPodpisClick();
            ModyfikujPrzyciski(StatBar);
        }
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (Edycja &&
            !Pytanie("TFmQorEmObsluzPrstr_00004",
                     "Podpis w trybie edycji, zamknięcie spowoduje utratę zmian. Czy na pewno kontynuować?",
                     "rifTxToolsMsgBoxstrc_str_00001"))
            return true;
        // Result 2 makes Pokaz return false; only 1, set by PodpWybor, makes it return true.
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Czysc"_s))
        return true;
    if (przycisk->HasName(u"Edytuj"_s)) {
        UstawEdycje(true);
        return true;
    }
    if (przycisk->HasName(u"PodpWybor"_s)) {
        // In an empty list the index is -1, so the caller receives the same value as for no
        // choice.
        Wybrany = CbPodpis->currentIndex();
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"PodpBezWyboru"_s)) {
        Wybrany = -1;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Both modes share one settings key. The window's settings are saved however it was closed.
bool TFmQorEmailPodpis::Pokaz()
{
    const QString klucz = u"Okna\\KonfiguracjaEmailPodpis"_s;
    WczytajUstawienia(klucz);
    DostosujWszystkieKontrolki();
    ModyfikujPrzyciski(StatBar);
    const bool ok = ShowModal() == 1;
    ZapiszUstawienia(klucz);
    return ok;
}

// On leaving without a choice it returns -1 and does not touch globalne; otherwise globalne tells
// which set the returned position belongs to, since the user may switch sets here.
int TFmQorEmailPodpis::PokazWybor(TDmQORWDWykazy* wykazy, bool& globalne)
{
    auto okno = std::make_unique<TFmQorEmailPodpis>(nullptr, wykazy);
    okno->setWindowTitle(TekstPodpisu("FmQorEmPokazWybFmCaption", "Wybierz podpis"));
    // Must be set before UstawEdycje, which reads it to hide the new-signature tab and to choose
    // the buttons.
    okno->TrybWyboru = true;
    okno->PanWyborPodpPrzedEksp->hide();
    okno->CbxDomPodpis->hide();
    okno->UstawEdycje(false);
    okno->EdTytul->setEnabled(false);
    okno->MTresc->setEnabled(false);
    if (!okno->Pokaz())
        return -1;
    globalne = okno->CzyGlobalne();
    return okno->Wybrany;
}

void TFmQorEmailPodpis::Zarejestruj()
{
    // PokazWybor is static, so its plain address can be registered, and TEmailPodpisy can be given
    // the picker without a window existing.
    TEmailPodpisy::UstawWyborPodpisu(&TFmQorEmailPodpis::PokazWybor);
}
