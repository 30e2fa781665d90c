/*
 * Shows and edits the links of a shop record on the contractor form: country, head office, users,
 * caretakers and the shop parameter panel. RejestrujPowiazaniaSklepu pairs each field with a
 * function that redraws it from Kontrahent. The click handlers change Kontrahent first and call
 * Pokaz afterwards, so the screen follows the record and not the other way round. The handlers for
 * country and head office also leave a Tag property on the pressed button, which the choosing ones
 * set to 1 only after a choice was stored.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/FmQORParametryKth.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The lambdas capture the form itself and read Kontrahent when they run, not when they are
// registered, so they must not be called once the form is gone.
void TFmQORFormularzKontrahenta::RejestrujPowiazaniaSklepu()
{
    Rejestruj(EdKraj, [this] { PokazKraj(); });
    Rejestruj(EdCentralaDlaPelvino, [this] { PokazCentrale(); });
    Rejestruj(EdUzytkownicy, [this] { PokazUzytkownikow(); });
    Rejestruj(EdOpiekunowie, [this] {
        EdOpiekunowie->setText(Kontrahent->PodajOpisOpiekunow());
        EdOpiekunowie->setEnabled(CzyMoznaModyfikowac());
        // Choosing needs more than editing does: with editing allowed but right 101 missing, the
        // text is enabled and the button stays grey.
        SbOpiekunowie->setEnabled(CzyMoznaModyfikowac() && Reguly->CzyPrawo(101) && CzyCentralaSieci());
    });

    PanelParametrow = new TFmQORParametryKth(PanSklepParam, Wykazy, 0);
    PanelParametrow->UstawOdczytWartosci(
        [this](TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci) { PodajWartosciParametrowSklepu(panel, wartosci); });
    Rejestruj(PanelParametrow, [this] {
        // Writing is decided again at each refresh, because the answer of CzyMoznaModyfikowac may
        // change while the form is open. An empty function takes away the panel's way into the
        // record.
        if (CzyMoznaModyfikowac())
            PanelParametrow->UstawZapisWartosci([this](TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci) {
                UstawWartosciParametrowSklepu(panel, wartosci);
            });
        else
            PanelParametrow->UstawZapisWartosci({});
        // Refreshed last, so the panel redraws with its write callback already settled.
        PanelParametrow->Odswiez();
    });
}

void TFmQORFormularzKontrahenta::PodajWartosciParametrowSklepu(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci)
{
    wartosci = Kontrahent->PodajWartosciParametrow(panel.PodajRodzaj());
}

void TFmQORFormularzKontrahenta::UstawWartosciParametrowSklepu(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci)
{
    // The write relies on getting a reference to the record's own set; assigning to a copy would
    // be lost. The whole set is replaced, so values absent from wartosci disappear from the
    // record.
    Kontrahent->PodajWartosciParametrow(panel.PodajRodzaj()) = wartosci;
}

// --- country ---

void TFmQORFormularzKontrahenta::PokazPowiazanie(QLineEdit* edycja, QToolButton* wybierz, QToolButton* kasuj,
                                                 bool mozna, int id, const std::function<QString(int)>& nazwa,
                                                 const char* idBledu)
{
    edycja->setEnabled(mozna);
    wybierz->setEnabled(mozna);
    // Clearing needs an existing link. Id 0 counts as one, -1 does not.
    kasuj->setEnabled(mozna && id >= 0);
    if (id < 0) {
        edycja->clear();
        return;
    }
    // A name that cannot be read becomes an error text, so one failed lookup does not stop the
    // redraw. The buttons are already set by then, so the link can still be changed or cleared.
    try {
        edycja->setText(nazwa(id));
    } catch (const std::exception&) {
        edycja->setText(TekstKontrahenta(idBledu, "<błąd odczytu>"));
    }
}

void TFmQORFormularzKontrahenta::PokazKraj()
{
    // The name is read only for another country than the one shown last.
    PokazPowiazanie(EdKraj, SbKraj, SbKasujKraj, CzyMoznaModyfikowac(), Kontrahent->PodajKrajId(),
                    [this](int id) {
                        if (id != FKrajSklepuId) {
                            FNazwaKrajuSklepu = TUslugiFormularzaKontrahenta::Biezace().NazwaKraju(Wykazy, id);
                            // Set only after the name has been read: if the read throws, the old
                            // id and name stay paired and the next redraw asks again.
                            FKrajSklepuId = id;
                        }
                        return FNazwaKrajuSklepu;
                    },
                    "EdKrajText");
}

void TFmQORFormularzKontrahenta::SbKrajClick()
{
    PokazKontrolke(EdKraj);
    // Reset before the dialog opens, so a cancelled choice or an exception leaves 0.
    SbKraj->setProperty("Tag", 0);
    const int krajId = Kontrahent->PodajKrajId();
    try {
        // Without a country in the record the last one shown is passed instead: krajId -1 with
        // FKrajSklepuId 7 passes 7.
        const std::optional<int> wybor = TUslugiFormularzaKontrahenta::Biezace().WybierzKraj(
            Wykazy, krajId >= 0 ? krajId : FKrajSklepuId, CzyMoznaModyfikowac(),
            TekstKontrahenta("ifFKrajeWybierzJzaden", "Brak powiązania"));
        if (wybor) {
            Kontrahent->UstawKrajId(*wybor);
            SbKraj->setProperty("Tag", 1);
        }
    } catch (...) {
        // The field is redrawn on failure too, as the record may already hold the new country; the
        // exception then goes on to the caller.
        Pokaz(EdKraj);
        throw;
    }
    Pokaz(EdKraj);
}

void TFmQORFormularzKontrahenta::SbKasujKrajClick()
{
    PokazKontrolke(EdKraj);
    SbKasujKraj->setProperty("Tag", 0);
    Kontrahent->UstawKrajId(-1);
    Pokaz(EdKraj);
}

// --- head office of a franchise shop ---

bool TFmQORFormularzKontrahenta::CzyWidocznaCentralaFranszyzy() const
{
    // The null test also protects the call on Wykazy further down, so it has to stay ahead of it.
    if (!Kontrahent->CzySklep() || Kontrahent->PodajRola() != 1 || !CzyParametr(522) || Wykazy == nullptr)
        return false;
    if (CzyCentralaSieci())
        return true;
    int numer = 0;
    // Outside the head office a shop number above 0 is needed. As numer starts at 0, a call that
    // leaves it alone keeps the fields hidden.
    Wykazy->PodajNumerSklepu(numer, false);
    return numer > 0;
}

void TFmQORFormularzKontrahenta::PokazCentrale()
{
    const bool widoczna = CzyWidocznaCentralaFranszyzy();
    const bool mozna = CzyMoznaModyfikowac();
    EdCentralaDlaPelvino->setEnabled(mozna);
    for (QWidget* w : std::initializer_list<QWidget*>{LblCentralaDlaPelvino, EdCentralaDlaPelvino, SbCentralaDlaPelvino,
                                                      SbKasujCentralaDlaPelvino})
        w->setVisible(widoczna);
    // Hidden buttons are disabled as well, and the old text is left in place because nobody sees
    // it.
    if (!widoczna) {
        SbCentralaDlaPelvino->setEnabled(false);
        SbKasujCentralaDlaPelvino->setEnabled(false);
        return;
    }
    // Description 125 holds the serial number of the head-office shop, not its id; an empty text
    // means no link.
    const QString centrala = Kontrahent->PodajOpis(125);
    EdCentralaDlaPelvino->setText(centrala);
    SbCentralaDlaPelvino->setEnabled(mozna);
    SbKasujCentralaDlaPelvino->setEnabled(mozna && !centrala.isEmpty());
}

void TFmQORFormularzKontrahenta::SbCentralaDlaPelvinoClick()
{
    PokazKontrolke(EdCentralaDlaPelvino);
    SbCentralaDlaPelvino->setProperty("Tag", 0);
    // The list and its id set are built at the first click and kept for later ones.
    if (!ListaSklepowCentrali) {
        ListaSklepowCentrali = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        IdSklepowCentrali = std::make_unique<TMacSetOfIntegers>();
        int biezacy = -1;
        PodajSklepyDlaCentraliPV(Wykazy, *IdSklepowCentrali, biezacy, Kontrahent->PodajOpis(125));
        if (biezacy > 0)
            ListaSklepowCentrali->SzukanyId = biezacy;
        ListaSklepowCentrali->UstawRodzajListy(6);
        // The list gets a plain pointer, so the set must live as long as the list uses it and must
        // be refilled in place, not replaced by a new object.
        ListaSklepowCentrali->OgraniczenieDoId = IdSklepowCentrali.get();
    }
    try {
        bool brak = false;
        int id = -1;
        if (ListaSklepowCentrali->WybierzElementLubWszystkie(
                &brak, TekstKontrahenta("aifFSklepyCWybierzJzaden_00001", "Brak powiązania"), nullptr, &id)) {
            if (brak || id < 0) {
                Kontrahent->UstawOpis(125, QString());
                SbCentralaDlaPelvino->setProperty("Tag", 1);
            } else {
                // The chosen shop is loaded into a separate record, so that its role and serial
                // number can be tested before Kontrahent changes.
                auto sklep = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
                sklep->Wczytaj(id);
                QString komunikat;
                // Both tests add to one message, so the user learns both reasons at once. Any text
                // in it leaves the link and the Tag as they were.
                if (!sklep->CzySklep() || sklep->PodajRola() != 0)
                    komunikat += TekstKontrahenta("TFmQORFoSbCentrakomunika_00002",
                                                  "Wybrany kontrahent nie jest sklepem własnym.\n");
                if (sklep->PodajNrSeryjny().isEmpty())
                    komunikat += TekstKontrahenta("TFmQORFoSbCentrakomunika_00003",
                                                  "Wybrany sklep nie ma uzupełnionego numeru seryjnego.\n");
                if (komunikat.isEmpty()) {
                    Kontrahent->UstawOpis(125, sklep->PodajNrSeryjny());
                    int biezacy = -1;
                    // Refills the very set the list points to, now for the serial number just
                    // stored.
                    PodajSklepyDlaCentraliPV(Wykazy, *IdSklepowCentrali, biezacy, Kontrahent->PodajOpis(125));
                    SbCentralaDlaPelvino->setProperty("Tag", 1);
                } else
                    TxTools::MsgBox(komunikat + TekstKontrahenta("traTxToolsMsgBoxkomunika_00002", "Należy wybrać inny sklep."),
                                    TekstKontrahenta("traTxToolsMsgBoxkomunika_00003", "Błędny wybór"),
                                    TxTools::mbOK | TxTools::mbIconWarning);
            }
        }
    } catch (...) {
        Pokaz(EdCentralaDlaPelvino);
        throw;
    }
    Pokaz(EdCentralaDlaPelvino);
}

void TFmQORFormularzKontrahenta::SbKasujCentralaDlaPelvinoClick()
{
    PokazKontrolke(EdCentralaDlaPelvino);
    SbKasujCentralaDlaPelvino->setProperty("Tag", 0);
    Kontrahent->UstawOpis(125, QString());
    Pokaz(EdCentralaDlaPelvino);
}

// --- users and caretakers ---

void TFmQORFormularzKontrahenta::PokazUzytkownikow()
{
    TMacSetOfIntegers uzytkownicy;
    Kontrahent->PodajUzytkownikowSklepu(uzytkownicy);
    const int liczba = uzytkownicy.GetCount();
    // Only the text is greyed: the dialog itself decides whether the users may change.
    EdUzytkownicy->setEnabled(CzyMoznaModyfikowac());
    // The label follows the count: one user is shown by name, while three give "Wybrano: 3".
    if (liczba == 0) {
        LbUzytkownicy->setText(TekstKontrahenta("LbUzytkoCaption_00001", "Użytkownicy:"));
        EdUzytkownicy->setText(TekstKontrahenta("EdUzytkoText", "<brak>"));
    } else if (liczba == 1) {
        LbUzytkownicy->setText(TekstKontrahenta("LbUzytkoCaption_00002", "Użytkownik:"));
        EdUzytkownicy->setText(Kontrahent->PodajNazweUzytkownikaSklepu(0));
    } else {
        LbUzytkownicy->setText(TekstKontrahenta("LbUzytkoCaption_00003", "Użytkownicy:"));
        EdUzytkownicy->setText(TekstKontrahenta("EdUzytkoText_00001", "Wybrano: ") + QString::number(liczba));
    }
}

void TFmQORFormularzKontrahenta::SbUzytkownicyClick()
{
    TUslugiFormularzaKontrahenta::Biezace().PokazUzytkownikowSklepu(Wykazy, *Kontrahent);
    // The dialog keeps its changes only on OK; after any other close the rows return to the chosen users.
    TMacSetOfIntegers wybrani;
    Kontrahent->PodajZaladowanychUzytkownikowSklepu(wybrani);
    Kontrahent->UstawUzytkownikowSklepu(wybrani);
    Pokaz(EdUzytkownicy);
}

void TFmQORFormularzKontrahenta::SbOpiekunowieClick()
{
    if (Kontrahent->WybierzOpiekunow())
        Pokaz(EdOpiekunowie);
}
