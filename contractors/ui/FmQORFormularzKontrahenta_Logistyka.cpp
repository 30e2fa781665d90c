/*
 * Connects the logistics and production controls of the contractor form with the contractor
 * record. Each control is registered with a lambda that shows the stored value and sets whether
 * the control can be used; those the user fills in directly get a second one that takes the value
 * back. Most logistic values are texts kept under numeric codes through PodajOpis and UstawOpis,
 * and the same code must be used wherever a value is shown, taken in or deleted. The handlers that
 * pick or delete a value change the record first and then call Pokaz, so the control is drawn from
 * what was stored.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/Liczby.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// A text that CalkowitaZPola cannot read as a whole number gives `brak`; the callers here pass -1,
// which keeps "nothing entered" apart from a real 0.
int TFmQORFormularzKontrahenta::LiczbaZOpisu(const QString& tekst, int brak)
{
    return CalkowitaZPola(tekst).value_or(brak);
}

// Asked when a logistic field is shown and again when it is taken in, so a disabled control never
// writes its content back.
bool TFmQORFormularzKontrahenta::CzyLogistykaEdytowalna() const
{
    return CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(34);
}

void TFmQORFormularzKontrahenta::PokazSlownik(QComboBox* cb, const QStringList& slownik,
                                              const QString& zapisany, bool dopiszZapisany)
{
    // Selects the stored name (the last equal entry). A stored name the dictionary no longer holds is, with
    // `dopiszZapisany`, listed after its entries and selected, so that leaving the box keeps it; otherwise
    // nothing is selected and taking the box in deletes it.
    cb->clear();
    cb->addItems(slownik);
    // Only the stored name is trimmed and letter case is ignored, so a stored " Paczka " finds the
    // entry "PACZKA".
    const QString szukany = zapisany.trimmed();
    int wybrany = -1;
    for (int i = 0; i < slownik.size(); ++i)
        if (QString::compare(slownik.at(i), szukany, Qt::CaseInsensitive) == 0)
            wybrany = i;
    if (wybrany < 0 && dopiszZapisany && !zapisany.isEmpty()) {
        // The added item lands just past the dictionary: with 3 entries it gets index 3, equal to
        // slownik.size(). The take-in of CbWojewodztwo relies on this to recognise it.
        cb->addItem(zapisany);
        wybrany = cb->count() - 1;
    }
    cb->setCurrentIndex(wybrany);
}

void TFmQORFormularzKontrahenta::RejestrujDaneLog()
{
    TDmQORKontrahent* k = Kontrahent;
    // One row per dictionary box. Wpisy points at the form's own list, because the take-in turns
    // the chosen index back into a name and needs the very list the box was filled from.
    struct TSlownik {
        QComboBox* Pole;
        QToolButton* Usun;
        int Kod;
        QStringList* Wpisy;
        bool Kurierzy;
    };
    // The lambdas capture by value and so hold their own copy of the row; the temporary list is
    // gone once the loop ends.
    for (const TSlownik& s : {TSlownik{CbRodzajWysylki, SbUsunRodzWysylki, 63, &FRodzajeWysylki, false},
                              TSlownik{CbKurier, SbUsunKuriera, 64, &FKurierzy, true}}) {
        Rejestruj(
            s.Pole,
            [=, this] {
                TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
                *s.Wpisy = s.Kurierzy ? u.Kurierzy(Wykazy) : u.RodzajeWysylki(Wykazy);
                PokazSlownik(s.Pole, *s.Wpisy, k->PodajOpis(s.Kod), false);
                s.Pole->setEnabled(CzyLogistykaEdytowalna());
                s.Usun->setEnabled(s.Pole->isEnabled() && s.Pole->currentIndex() >= 0);
            },
            [=, this] {
                // With nothing chosen a stored name the dictionary no longer holds stays stored: only "Del"
                // beside the box deletes it.
                const int i = s.Pole->currentIndex();
                if (!CzyLogistykaEdytowalna() || i < 0)
                    return;
                k->UstawOpis(s.Kod, s.Wpisy->value(i));
            });
    }
    // These two boxes store the position of the chosen item as text, so reordering their items
    // would change the meaning of records already stored.
    for (const auto& [cb, kod] : {std::pair<QComboBox*, int>{CbZaPobraniem, 65}, {CbTypDokFinansowego, 77}}) {
        Rejestruj(
            cb,
            [=, this] {
                // A box given its items chooses the first of them; with nothing stored it chooses none, so
                // that taking it in stores nothing.
                const int n = LiczbaZOpisu(k->PodajOpis(kod), -1);
                // With 2 items a stored "1" selects the second one, while "5" or an unreadable
                // text selects nothing.
                cb->setCurrentIndex(n >= 0 && n < cb->count() ? n : -1);
                cb->setEnabled(CzyLogistykaEdytowalna());
            },
            [=, this] {
                if (!CzyLogistykaEdytowalna())
                    return;
                const int i = cb->currentIndex();
                // No choice is stored as an empty text, which differs from "0", the first item.
                k->UstawOpis(kod, i < 0 ? QString() : QString::number(i));
            });
    }
    for (const auto& [ed, kod] : {std::pair<TMEditor*, int>{MEdKosztDostawy, 68}, {MEdKosztPobrania, 69}}) {
        // The editor fetches its text through this callback, so the show lambda below sets no text
        // and just asks for a refresh.
        ed->OnGetText = [this, ed](bool doWyswietlenia) {
            QString tekst;
            PodajTekstKontrolki(tekst, ed, doWyswietlenia);
            return tekst;
        };
        Rejestruj(
            ed,
            [=, this] {
                ed->setEnabled(CzyLogistykaEdytowalna());
                ed->Odswiez();
            },
            [=, this] {
                // Only a typed text is taken: the shown one is the stored amount.
                if (!CzyLogistykaEdytowalna() || !ed->isModified())
                    return;
                // A typed amount is parsed and formatted again, so the record gets one notation
                // however it was typed; an emptied field deletes the amount.
                const QString tekst = ed->text().trimmed();
                k->UstawOpis(kod,
                             tekst.isEmpty() ? QString() : FormatujKwote(false, ZamienTekstNaKwote(tekst)));
                // Without clearing the mark the same text would be taken in again the next time.
                ed->setModified(false);
            });
    }
    struct TTekst {
        QLineEdit* Pole;
        int Kod;
    };
    // Codes 68 and 69 are absent from this run because the two amount editors above own them.
    for (const TTekst& t :
         {TTekst{EdNrRozliczeniowy, 66}, TTekst{EdNrPrzesylki, 67}, TTekst{EdKodKraju, 70},
          TTekst{EdOsobaKontaktowa, 71}, TTekst{EdTelefonKontaktowy, 72}, TTekst{EdEMailKontaktowy, 73},
          TTekst{EdKomentarz, 74}, TTekst{EdUwagi, 75}, TTekst{EdNotatki, 76}}) {
        Rejestruj(
            t.Pole,
            [=, this] {
                t.Pole->setText(k->PodajOpis(t.Kod));
                t.Pole->setEnabled(CzyLogistykaEdytowalna());
            },
            [=, this] {
                if (!CzyLogistykaEdytowalna())
                    return;
                const QString tekst = t.Pole->text();
                // The test asks just for an "@"; an empty address passes and clears the stored
                // one.
                if (t.Pole == EdEMailKontaktowy && !tekst.isEmpty() && !tekst.contains(QLatin1Char('@'))) {
                    TxTools::MsgBox(TekstKontrahenta("TxToolsMsgBox", "Niepoprawny adres Email"),
                                    TekstKontrahenta("TxToolsMsgBox_00001", "Uwaga"),
                                    TxTools::mbOK | TxTools::mbIconWarning);
                    // The refused address is not stored in either case. Taken in alone, the field
                    // also goes back to the stored address.
                    if (!Wszystkie())
                        Pokaz(t.Pole);
                    return;
                }
                k->UstawOpis(t.Kod, tekst.trimmed());
            });
    }
    // These numbers have their own getters and setters in the record instead of a code, hence the
    // member pointers. Etykieta is the object name of the label beside the field.
    struct TKarta {
        QLineEdit* Pole;
        const char* Etykieta;
        int (TDmQORKontrahent::*Podaj)();
        void (TDmQORKontrahent::*Ustaw)(int);
    };
    // The label names must match the object names on the page letter for letter, odd spellings
    // included: findChild returns null for an unknown name and the label would then stay as it is.
    for (const TKarta& karta :
         {TKarta{EdNrHaliCC, "LblNrHaliCC", &TDmQORKontrahent::PodajNrHaliCC,
                 &TDmQORKontrahent::UstawNrHaliCC},
          TKarta{EdNrKlientaCC, "LblNrKartyCC", &TDmQORKontrahent::PodajNrKlientaCC,
                 &TDmQORKontrahent::UstawNrKlientaCC},
          TKarta{EdNrHaliDelivery, "LblNrHaliDelivery", &TDmQORKontrahent::PodajNrHaliDelivery,
                 &TDmQORKontrahent::UstawNrHaliDelivery},
          TKarta{EdNrKlientaDelivery, "LblNrKlietanDelivery", &TDmQORKontrahent::PodajNrKlientaDelivery,
                 &TDmQORKontrahent::UstawNrKlientaDelivery},
          TKarta{EdNrHaliDoZamowien, "LblNrHaliDoZamowien", &TDmQORKontrahent::PodajNrHaliDoZamowien,
                 &TDmQORKontrahent::UstawNrHaliDoZamowien}}) {
        Rejestruj(
            karta.Pole,
            [=, this] {
                const int n = (k->*karta.Podaj)();
                // A negative number means none and shows as an empty field; 0 is a real value and
                // shows as "0".
                karta.Pole->setText(n < 0 ? QString() : QString::number(n));
                // Worked out at every show, so the fields and their labels appear or vanish
                // together when the wholesaler's contractor id changes.
                const bool widoczne =
                    TUslugiFormularzaKontrahenta::Biezace().IdKontrahentaHurtowni(Wykazy) > 0;
                karta.Pole->setVisible(widoczne);
                if (auto* l = TsDaneLog->findChild<QLabel*>(QString::fromLatin1(karta.Etykieta)))
                    l->setVisible(widoczne);
                karta.Pole->setEnabled(CzyMoznaModyfikowac());
            },
            [=, this] {
                // An unreadable text is passed on as -1, that is, none; the redraw then replaces
                // what was typed with what the record holds.
                if (CzyMoznaModyfikowac()) {
                    (k->*karta.Ustaw)(LiczbaZOpisu(karta.Pole->text(), -1));
                    if (!Wszystkie())
                        Pokaz(karta.Pole);
                }
            });
    }
}

void TFmQORFormularzKontrahenta::RejestrujProdukcje()
{
    TDmQORKontrahent* k = Kontrahent;
    // There is no take-in lambda: the warehouse changes through the two buttons handled below.
    Rejestruj(EdMagazynProd, [=, this] {
        PokazPowiazanie(EdMagazynProd, SbMagazynProd, SbKasujMagazynProd, CzyMoznaModyfikowac(),
                        k->PodajMagazynProducenta(),
                        [this](int id) {
                            // MagazynProdukcji serves as a cache, read again only when it is empty
                            // or holds another warehouse.
                            if (MagazynProdukcji->CzyNowy() || MagazynProdukcji->PodajId() != id)
                                MagazynProdukcji->Wczytaj(id);
                            return MagazynProdukcji->PodajNazwe();
                        },
                        "CMFoDostosujEdMagazyText");
    });
    Rejestruj(
        CbTworzycDokPrzes,
        [=, this] {
            // The box says the opposite of the stored flag: ticked means the issue is not skipped.
            // Show and take-in both negate and must be changed together.
            CbTworzycDokPrzes->setChecked(!k->CzyPomijacWydaniePoProdukcji());
            CbTworzycDokPrzes->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            if (CzyMoznaModyfikowac())
                k->UstawPomijanieWydaniaPoProdukcji(!CbTworzycDokPrzes->isChecked());
        });
}

void TFmQORFormularzKontrahenta::EdytujDaneLogistyczne(bool kurierzy)
{
    QComboBox* cb = kurierzy ? CbKurier : CbRodzajWysylki;
    if (TUslugiFormularzaKontrahenta::Biezace().EdytujDaneLogistyczne(Wykazy, kurierzy,
                                                                      CzyLogistykaEdytowalna())) {
        // Showing the box reads the dictionary again, which brings in the entries just edited.
        Pokaz(cb);
        PokazKontrolke(cb);
    }
}

void TFmQORFormularzKontrahenta::UsunDaneLogistyczne(bool kurierzy)
{
    if (!CzyLogistykaEdytowalna())
        return;
    QComboBox* cb = kurierzy ? CbKurier : CbRodzajWysylki;
    // The same codes as in RejestrujDaneLog: 64 for CbKurier, 63 for CbRodzajWysylki.
    Kontrahent->UstawOpis(kurierzy ? 64 : 63, QString());
    Pokaz(cb);
    PokazKontrolke(cb);
}

void TFmQORFormularzKontrahenta::SbMagazynProdClick()
{
    PokazKontrolke(EdMagazynProd);
    // Tag tells how the click ended: 0 from the start, 1 once a choice has been stored.
    SbMagazynProd->setProperty("Tag", 0);
    try {
        // Created at the first click and kept for later ones.
        if (!ListaMagazynow)
            ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy);
        bool wszystkie = false;
        int id = -1;
        // The list opens on the warehouse the contractor has now, else on the one it had last.
        const int zapisany = Kontrahent->PodajMagazynProducenta();
        ListaMagazynow->SzukanyId = zapisany >= 0                 ? zapisany
                                    : !MagazynProdukcji->CzyNowy() ? MagazynProdukcji->PodajId()
                                                                   : -1;
        if (ListaMagazynow->WybierzElementLubWszystkie(
                &wszystkie,
                TekstKontrahenta("yifFMagazynWybierzJzaden", "Brak powiązania magazynu produktów"), nullptr,
                &id)) {
            // The "no link" row and a missing id both remove the link, stored as -1.
            if (wszystkie || id < 0) {
                Kontrahent->UstawMagazynProducenta(-1);
            } else {
                // Loaded before the record changes: if loading throws, the old link stays. The
                // redraw then finds this warehouse in the cache.
                MagazynProdukcji->Wczytaj(id);
                Kontrahent->UstawMagazynProducenta(id);
            }
            SbMagazynProd->setProperty("Tag", 1);
        }
    } catch (...) {
        // The field is redrawn even when the choice fails, and the exception still reaches the
        // caller.
        Pokaz(EdMagazynProd);
        throw;
    }
    Pokaz(EdMagazynProd);
}

void TFmQORFormularzKontrahenta::SbKasujMagazynProdClick()
{
    PokazKontrolke(EdMagazynProd);
    SbKasujMagazynProd->setProperty("Tag", 0);
    // MagazynProdukcji keeps the warehouse just unlinked, so the next choice opens on it.
    Kontrahent->UstawMagazynProducenta(-1);
    Pokaz(EdMagazynProd);
}
