/*
 * Ties the supplier, recipient and producer fields of the form to the contractor record. Each
 * field is passed to Rejestruj with a lambda that shows the record's value and sets the field's
 * state and, where it can be edited, a second one that writes it back. The write-backs check
 * rights or roles again instead of relying on a disabled field. The other methods run the role
 * buttons, which open goods lists, the regular customer's window and parameters, and fill the
 * payment form lists, whose row numbers are the stored values.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "config/FormyPlatnosci.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/SlownikiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/OdmowaLiczbyPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <optional>

// A missing dictionary object or an unknown parameter counts as switched off, the same as a stored
// 0.
bool TFmQORFormularzKontrahenta::CzyParametr(int numer) const
{
    TMCfgParam* p = Wykazy ? Wykazy->ParametrWgNumeru(numer, false) : nullptr;
    return p != nullptr && p->GetAsInteger() != 0;
}

// A head office with no shops does not count: the shop count starts at 0 and has to come back
// positive.
bool TFmQORFormularzKontrahenta::CzyCentralaSieci() const
{
    int sklepy = 0;
    return Wykazy != nullptr && Wykazy->CzyCentrala(false, sklepy) && sklepy > 0;
}

// Formats through the same TQORRabatKontrahenta type that RabatZTekstu reads with. For display a
// discount of zero or less is an empty text; for editing the number is always written out.
QString TFmQORFormularzKontrahenta::TekstRabatu(Currency rabat, bool doWyswietlenia) const
{
    // Only the shown text leaves no discount empty: the editor starts from the number itself.
    if (doWyswietlenia && rabat <= Currency())
        return QString();
    TQORRabatKontrahenta r(false, false);
    r.UstawWartosc(rabat);
    return doWyswietlenia ? r.FormatujDwaMiejsca() : r.Formatuj();
}

// The way back from TekstRabatu, used for the producer grids too. An empty or blank text means no
// discount and gives zero without reaching the parser.
Currency TFmQORFormularzKontrahenta::RabatZTekstu(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return Currency();
    TQORRabatKontrahenta r(false, false);
    r.UstawZTekstu(tekst.trimmed());
    return r.PodajWartosc();
}

// Callers pass the number the record holds now as stary, so the reading has the stored value to
// work with next to the typed text.
int TFmQORFormularzKontrahenta::LiczbaZEdycji(const QLineEdit* edycja, int stary)
{
    return LiczbaZOpisu(edycja->text(), stary);
}

// Two different checks are used throughout: moze decides whether a field is enabled and does not
// look at the role, while dostawca guards the write-back and does. A field can therefore be
// enabled for a contractor that is not a supplier, yet its content is not stored until the
// supplier role is set.
void TFmQORFormularzKontrahenta::RejestrujDostawce()
{
    TDmQORKontrahent* k = Kontrahent;
    const auto moze = [this](int grupa) { return CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(grupa); };
    const auto dostawca = [this, k](int grupa) { return k->CzyDostawca() && CzyMoznaEdytowacPole(grupa); };

    // The editor asks for its text through this callback, once for display and once for editing,
    // so Odswiez below is enough to show a changed discount.
    MEdRabatDostawcy->OnGetText = [this, k](bool doWyswietlenia) {
        return TekstRabatu(k->PodajRabatDost(), doWyswietlenia);
    };
    Rejestruj(
        MEdRabatDostawcy, [=, this] { MEdRabatDostawcy->setEnabled(moze(16)); MEdRabatDostawcy->Odswiez(); },
        [=, this] {
            // Only a text the user changed is parsed. The display form is made for reading and can
            // be empty, so writing it back untouched could replace the stored discount. The
            // modified mark is then dropped even when nothing was written.
            if (dostawca(16) && MEdRabatDostawcy->isModified())
                k->UstawRabatDost(RabatZTekstu(MEdRabatDostawcy->text()));
            MEdRabatDostawcy->setModified(false);
        });

    // Three-way settings: items 0 and 1, anything else "wg konfiguracji".
    struct TTrzy {
        QComboBox* Pole;
        int Grupa;
        int (TDmQORKontrahent::*Podaj)() const;
        void (TDmQORKontrahent::*Ustaw)(int);
        // When true, the write-back needs only the supplier role and skips the field group;
        // enabling the field still asks for the group.
        bool BezGrupy;
    };
    for (const TTrzy& t : {TTrzy{CbZakBrutto, 20, &TDmQORKontrahent::PodajKwotyZakupu,
                                 &TDmQORKontrahent::UstawKwotyZakupu, false},
                           TTrzy{CbZakPrzedRb, 22, &TDmQORKontrahent::PodajCenyZakupu,
                                 &TDmQORKontrahent::UstawCenyZakupu, false},
                           TTrzy{CbZakPrzeliczacWStawkach, 21, &TDmQORKontrahent::PodajPrzeliczanieVatWStawkach,
                                 &TDmQORKontrahent::UstawPrzeliczanieVatWStawkach, false},
                           TTrzy{CbMetodaWprPozDokDost, 23, &TDmQORKontrahent::PodajMetodeWprPozDokDost,
                                 &TDmQORKontrahent::UstawMetodeWprPozDokDost, true}}) {
        // The lambdas live longer than this loop and its temporary list. Capturing with [=] copies
        // the whole entry t refers to, so they keep their own pointers; a capture by reference
        // would dangle.
        Rejestruj(
            t.Pole,
            [=, this] {
                const int v = (k->*t.Podaj)();
                // Stored 0 and 1 select the items of the same number, and any other value selects
                // item 2. A stored -1 is thus shown as item 2, and accepting the field then stores
                // 2.
                t.Pole->setCurrentIndex(v == 0 || v == 1 ? v : 2);
                t.Pole->setEnabled(moze(t.Grupa));
            },
            [=, this] {
                if (!k->CzyDostawca() || (!t.BezGrupy && !CzyMoznaEdytowacPole(t.Grupa)))
                    return;
                // A list with nothing selected has index -1, which must not reach the record.
                if (t.Pole->currentIndex() >= 0)
                    (k->*t.Ustaw)(t.Pole->currentIndex());
            });
    }
    Rejestruj(
        CbFormaPlatDost,
        [=, this] {
            CbFormaPlatDost->setCurrentIndex(k->PodajFormaPlatDost());
            CbFormaPlatDost->setEnabled(moze(17));
        },
        [=, this] {
            // A stored form the list has no item for shows none and stays as it is.
            if (dostawca(17) && CbFormaPlatDost->currentIndex() >= 0)
                k->UstawFormaPlatDost(CbFormaPlatDost->currentIndex());
        });
    // Same rule as for the payment form: the list index is the stored number, and an empty
    // selection leaves the record alone.
    Rejestruj(
        CbDomyslnieZobowDost,
        [=, this] {
            CbDomyslnieZobowDost->setCurrentIndex(k->PodajDomyslnyRodzajZobowDost());
            CbDomyslnieZobowDost->setEnabled(moze(61));
        },
        [=, this] {
            if (dostawca(61) && CbDomyslnieZobowDost->currentIndex() >= 0)
                k->UstawDomyslnyRodzajZobowDost(CbDomyslnieZobowDost->currentIndex());
        });
    struct TLiczba {
        QLineEdit* Pole;
        int Grupa;
        int (TDmQORKontrahent::*Podaj)() const;
        void (TDmQORKontrahent::*Ustaw)(int);
    };
    // Both numbers are read with the current record value as the old one, fetched at the moment of
    // accepting rather than when the field was registered.
    for (const TLiczba& l : {TLiczba{EdTermPlatDost, 18, &TDmQORKontrahent::PodajTermPlatDost,
                                     &TDmQORKontrahent::UstawTermPlatDost},
                             TLiczba{EdCzasRealZam, 19, &TDmQORKontrahent::PodajCzasRealZam,
                                     &TDmQORKontrahent::UstawCzasRealZam}}) {
        Rejestruj(
            l.Pole,
            [=, this] {
                l.Pole->setText(QString::number((k->*l.Podaj)()));
                l.Pole->setEnabled(moze(l.Grupa));
            },
            [=, this] {
                if (dostawca(l.Grupa))
                    (k->*l.Ustaw)(LiczbaZEdycji(l.Pole, (k->*l.Podaj)()));
            });
    }
    // The supplier block belongs to the head office of a network: neither the supplier role nor a
    // field group is asked for, only the general right to modify and CzyCentralaSieci. An empty
    // selection counts as not blocked.
    Rejestruj(
        CbBlokadaDostawcy,
        [=, this] {
            CbBlokadaDostawcy->setCurrentIndex(k->CzyBlokadaDostawcy() ? 1 : 0);
            CbBlokadaDostawcy->setEnabled(CzyMoznaModyfikowac() && CzyCentralaSieci());
        },
        [=, this] {
            if (CzyMoznaModyfikowac() && CzyCentralaSieci())
                k->UstawBlokadeDostawcy(CbBlokadaDostawcy->currentIndex() > 0);
        });
    // Kept in description 151 of the record. The write-back asks for group 67 but not for the
    // supplier role, unlike the fields above.
    Rejestruj(
        EdNrKlenvar,
        [=, this] {
            EdNrKlenvar->setText(k->PodajOpis(151));
            EdNrKlenvar->setEnabled(moze(67));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(67))
                k->UstawOpis(151, EdNrKlenvar->text());
        });
}

// Works like RejestrujDostawce, with a third check: mozeOdb also requires the recipient role, so
// fields using it are disabled until the role is set, while those using moze are enabled without
// it.
void TFmQORFormularzKontrahenta::RejestrujOdbiorce()
{
    TDmQORKontrahent* k = Kontrahent;
    const auto moze = [this](int grupa) { return CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(grupa); };
    const auto odbiorca = [this, k](int grupa) { return k->CzyOdbiorca() && CzyMoznaEdytowacPole(grupa); };
    const auto mozeOdb = [=](int grupa) { return moze(grupa) && k->CzyOdbiorca(); };

    MEdRabatOdbiorcy->OnGetText = [this, k](bool doWyswietlenia) {
        return TekstRabatu(k->PodajRabatOdb(), doWyswietlenia);
    };
    Rejestruj(
        MEdRabatOdbiorcy,
        [=, this] {
            // The regular customer tick is read from the check box, not from the record, so a tick
            // just made opens the discount at once. The write-back repeats the same condition; if
            // the two differed, an enabled field could lose its text.
            MEdRabatOdbiorcy->setEnabled(moze(26) && (k->CzyOdbiorca() || CbStalyKlient->isChecked()));
            MEdRabatOdbiorcy->Odswiez();
        },
        [=, this] {
            if ((k->CzyOdbiorca() || CbStalyKlient->isChecked()) && CzyMoznaEdytowacPole(26) &&
                MEdRabatOdbiorcy->isModified())
                k->UstawRabatOdb(RabatZTekstu(MEdRabatOdbiorcy->text()));
            MEdRabatOdbiorcy->setModified(false);
        });
    // As with the supplier, the list index is the stored payment form, so the order of items set
    // by WypelnijFormyPlatnosci matters here.
    Rejestruj(
        CbFormaPlatOdb,
        [=, this] {
            CbFormaPlatOdb->setCurrentIndex(k->PodajFormaPlatOdb());
            CbFormaPlatOdb->setEnabled(mozeOdb(27));
        },
        [=, this] {
            if (odbiorca(27) && CbFormaPlatOdb->currentIndex() >= 0)
                k->UstawFormaPlatOdb(CbFormaPlatOdb->currentIndex());
        });
    Rejestruj(
        EdTermPlatOdb,
        [=, this] {
            EdTermPlatOdb->setText(QString::number(k->PodajTermPlatOdb()));
            EdTermPlatOdb->setEnabled(mozeOdb(28));
        },
        [=, this] {
            if (odbiorca(28))
                k->UstawTermPlatOdb(LiczbaZEdycji(EdTermPlatOdb, k->PodajTermPlatOdb()));
        });
    Rejestruj(
        EdMaxPoTermPlat,
        [=, this] {
            // The record uses -1 for no value, and the field shows that as empty. A stored 0 is a
            // real number and is shown as 0, so the two stay apart in both directions.
            const int n = k->PodajMaxPoTermPlat();
            EdMaxPoTermPlat->setText(n == -1 ? QString() : QString::number(n));
            EdMaxPoTermPlat->setEnabled(mozeOdb(30));
        },
        [=, this] {
            if (!odbiorca(30))
                return;
            // The empty text has to be caught before the number is read, because it means -1 here
            // and not a mistyped number.
            k->UstawMaxPoTermPlat(EdMaxPoTermPlat->text().trimmed().isEmpty()
                                      ? -1
                                      : LiczbaZEdycji(EdMaxPoTermPlat, k->PodajMaxPoTermPlat()));
        });
    // The settlement period exists only where sales follow the VAT rules of parameter 269.
    const auto okres = [=, this] { return k->CzyOdbiorca() && CzyParametr(269); };
    Rejestruj(
        EdOkresRozliczeniowy,
        [=, this] {
            // Here 0 is the value for none: anything below 1 is shown as empty, and an empty field
            // is stored as 0.
            const int n = k->PodajOkresRozliczeniowy();
            EdOkresRozliczeniowy->setText(n < 1 ? QString() : QString::number(n));
            EdOkresRozliczeniowy->setEnabled(CzyMoznaModyfikowac() && okres());
        },
        [=, this] {
            if (!okres())
                return;
            // A number over the limit throws before anything is stored, so the old period stays in
            // the record. A negative one is not refused but becomes 0: typing -5 clears the
            // period.
            const int n = EdOkresRozliczeniowy->text().trimmed().isEmpty()
                              ? 0
                              : LiczbaZEdycji(EdOkresRozliczeniowy, k->PodajOkresRozliczeniowy());
            // Four digits were all the field ever took; the place the grouped form needs takes no more.
            if (n > NajdluzszyOkresRozliczeniowy)
                throw EOdmowaLiczbyPola(QStringLiteral("Okres rozliczeniowy"), 0,
                                        NajdluzszyOkresRozliczeniowy, n);
            k->UstawOkresRozliczeniowy(std::max(0, n));
        });
    Rejestruj(
        CbOkresRozliczeniowy,
        [=, this] {
            CbOkresRozliczeniowy->setCurrentIndex(k->PodajRodzajOkresuRozliczeniowego());
            CbOkresRozliczeniowy->setEnabled(CzyMoznaModyfikowac() && okres());
        },
        [=, this] {
            if (!okres() || CbOkresRozliczeniowy->currentIndex() < 0)
                return;
            // The previous kind must be read before the new one is stored, since the default
            // period is given only on the change from 0 to another kind, and only while the period
            // field is empty. Going from 0 to 1 sets 30, from 0 to 2 sets 1; going from 1 to 2
            // leaves the period as it is.
            const int byl = k->PodajRodzajOkresuRozliczeniowego();
            const int rodzaj = CbOkresRozliczeniowy->currentIndex();
            k->UstawRodzajOkresuRozliczeniowego(rodzaj);
            if (byl == 0 && rodzaj > 0 && EdOkresRozliczeniowy->text().trimmed().isEmpty()) {
                k->UstawOkresRozliczeniowy(rodzaj == 1 ? 30 : 1);
                Pokaz(EdOkresRozliczeniowy);
            }
        });
    // Grouped only for reading: the amount typed back is read without group separators.
    MEdMaxKredyt->OnGetText = [k](bool doWyswietlenia) {
        // A limit of zero or less is shown as empty, both for display and for editing.
        const Currency kredyt = k->PodajMaxKredyt();
        return kredyt <= Currency() ? QString() : FormatujKwote(doWyswietlenia, kredyt);
    };
    Rejestruj(
        MEdMaxKredyt,
        [=, this] {
            MEdMaxKredyt->setEnabled(mozeOdb(29));
            MEdMaxKredyt->Odswiez();
        },
        [=, this] {
            // An empty text removes the limit by storing zero, and a negative amount is raised to
            // zero. As with the discounts, an untouched text is not read back, because the display
            // form carries group separators.
            if (odbiorca(29) && MEdMaxKredyt->isModified()) {
                const QString tekst = MEdMaxKredyt->text().trimmed();
                const Currency kwota = tekst.isEmpty() ? Currency() : ZamienTekstNaKwote(tekst);
                k->UstawMaxKredyt(kwota < Currency() ? Currency() : kwota);
            }
            MEdMaxKredyt->setModified(false);
        });
    Rejestruj(
        CbPoziomCenSprzedazy,
        [=, this] {
            const int poziom = k->PodajPoziomCenSprzedazy();
            // Levels count from 1 and list items from 0: level 3 selects item 2, and accepting
            // adds the 1 back. A level outside 2 to 4 selects item 0, so a stored 7 becomes 1 once
            // the field is accepted.
            CbPoziomCenSprzedazy->setCurrentIndex(poziom >= 2 && poziom <= 4 ? poziom - 1 : 0);
            CbPoziomCenSprzedazy->setEnabled(mozeOdb(32));
        },
        [=, this] {
            if (odbiorca(32) && CbPoziomCenSprzedazy->currentIndex() >= 0)
                k->UstawPoziomCenSprzedazy(CbPoziomCenSprzedazy->currentIndex() + 1);
        });
    // The same mapping as the supplier's three-way settings: 0 and 1 as they are, the rest as item
    // 2. The list is enabled without the recipient role, but the choice is stored only with it.
    Rejestruj(
        CbSprzBrutto,
        [=, this] {
            const int v = k->PodajKwotySprzedazy();
            CbSprzBrutto->setCurrentIndex(v == 0 || v == 1 ? v : 2);
            CbSprzBrutto->setEnabled(moze(31));
        },
        [=, this] {
            if (odbiorca(31) && CbSprzBrutto->currentIndex() >= 0)
                k->UstawKwotySprzedazy(CbSprzBrutto->currentIndex());
        });
    // Display only: no write-back is registered and the field is disabled for everyone.
    Rejestruj(EdPochodzenieKontr, [=, this] {
        EdPochodzenieKontr->setText(k->CzyPochodzenieKontr() ? PodajNazwePochodzenia(0) : QString());
        EdPochodzenieKontr->setEnabled(false);
    });
    // The sales block does not depend on the recipient role: one check, moze(58), decides both
    // enabling and writing.
    Rejestruj(
        CbBlokadaSprzedazy,
        [=, this] {
            CbBlokadaSprzedazy->setChecked(k->CzyBlokadaSprzedazy());
            CbBlokadaSprzedazy->setEnabled(moze(58));
        },
        [=, this] {
            if (moze(58))
                k->UstawBlokadaSprzedazy(CbBlokadaSprzedazy->isChecked());
        });
    // Also independent of the role. Item 0 is no and item 1 is yes, and an empty selection writes
    // nothing.
    Rejestruj(
        CbPotwierdzenieWSAD,
        [=, this] {
            CbPotwierdzenieWSAD->setCurrentIndex(k->CzyPotwierdzenieWSAD() ? 1 : 0);
            CbPotwierdzenieWSAD->setEnabled(moze(59));
        },
        [=, this] {
            if (moze(59) && CbPotwierdzenieWSAD->currentIndex() >= 0)
                k->UstawPotwierdzenieWSAD(CbPotwierdzenieWSAD->currentIndex() != 0);
        });
    Rejestruj(
        CbDomyslnieZobowOdb,
        [=, this] {
            CbDomyslnieZobowOdb->setCurrentIndex(k->PodajDomyslnyRodzajZobowOdb());
            CbDomyslnieZobowOdb->setEnabled(moze(62));
        },
        [=, this] {
            if (odbiorca(62) && CbDomyslnieZobowOdb->currentIndex() >= 0)
                k->UstawDomyslnyRodzajZobowOdb(CbDomyslnieZobowOdb->currentIndex());
        });
    // Needs no role and no field group, just the general right to modify the contractor.
    Rejestruj(
        CbDomyslnyDok,
        [=, this] {
            CbDomyslnyDok->setCurrentIndex(k->PodajTypDokOdbiorcy());
            CbDomyslnyDok->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            if (CzyMoznaModyfikowac() && CbDomyslnyDok->currentIndex() >= 0)
                k->UstawTypDokOdbiorcy(CbDomyslnyDok->currentIndex());
        });
}

void TFmQORFormularzKontrahenta::RejestrujProducenta()
{
    TDmQORKontrahent* k = Kontrahent;
    Rejestruj(
        EdLicznikArtykulow,
        [=, this] {
            // Parameter 67 switches the whole counter: without it the field and its label are
            // hidden, and the write-back returns at once, so a hidden field cannot reset the
            // numbering.
            const bool widoczny = CzyParametr(67);
            EdLicznikArtykulow->setVisible(widoczny);
            LblLicznikArtykulow->setVisible(widoczny);
            EdLicznikArtykulow->setEnabled(widoczny && CzyMoznaModyfikowac());
            EdLicznikArtykulow->setText(QString::number(k->PodajLicznikArtykulow()));
        },
        [=, this] {
            if (!k->CzyProducent() || !CzyMoznaModyfikowac() || !CzyParametr(67))
                return;
            // A text that is no whole number (an emptied field among them) sets the counter to 0, so that
            // numbering starts again; a number past the nine digits the field ever took is refused, unless it
            // is the stored counter shown again. The record keeps no counter of 0 or less.
            const std::optional<int64_t> liczba = CalkowitaZTekstu(EdLicznikArtykulow->text());
            if (liczba && *liczba > NajwiekszyLicznikArtykulow && *liczba != k->PodajLicznikArtykulow())
                throw EOdmowaLiczbyPola(QStringLiteral("Licznik artykułów"), 0, NajwiekszyLicznikArtykulow,
                                        liczba);
            // The cast to int loses nothing: a larger number has been refused above, unless it
            // equals the counter already stored as an int. A negative number becomes 0, so -3
            // restarts the numbering just as an empty field does.
            const int n = int(std::max<int64_t>(liczba.value_or(0), 0));
            // The change mark is raised only for a real difference, so accepting the counter
            // unchanged does not look like an edit.
            if (n != k->PodajLicznikArtykulow()) {
                k->UstawLicznikArtykulow(n);
                k->ZmianaLicznikaArtykulow = true;
            }
        });
}

// Has to run again whenever a role, the regular customer tick or the rights change, since it
// computes the button states once from the present values. The goods buttons need a saved
// contractor, because a new one is turned away by OtworzTowaryKontrahenta as well.
void TFmQORFormularzKontrahenta::PokazPrzyciskiRol()
{
    const bool zapisany = !Kontrahent->CzyNowy();
    SbTowaryDostawcy->setEnabled(Kontrahent->CzyDostawca() && zapisany);
    SbTowaryOdbiorcy->setEnabled(Kontrahent->CzyOdbiorca() && zapisany);
    SbTowaryProducenta->setEnabled(Kontrahent->CzyProducent() && zapisany);
    const bool stalyKlient = Kontrahent->CzyRegulyRabatowe() && CbStalyKlient->isChecked();
    SbFormularzStalegoKlienta->setVisible(stalyKlient);
    LblFormularzStalegoKlienta->setVisible(stalyKlient);
    SbParametryStKli->setEnabled(CzyMoznaModyfikowac() && CbStalyKlient->isChecked());
    for (const bool odbiorca : {false, true}) {
        const bool rola = odbiorca ? Kontrahent->CzyOdbiorca() : Kontrahent->CzyDostawca();
        const bool platnik =
            odbiorca ? Kontrahent->CzyOdbiorcaPlatnikiem() : Kontrahent->CzyDostawcaPlatnikiem();
        // Without the role the payer button and its label are off. With it, a set platnik is
        // enough; otherwise the user needs the right to group 52 for the recipient or 54 for the
        // supplier.
        const bool mozna = rola && (platnik || CzyMoznaEdytowacPole(odbiorca ? 52 : 54));
        (odbiorca ? SbOdbPlatnika : SbDostPlatnika)->setEnabled(mozna);
        (odbiorca ? LblOdbPlatnika : LblDostPlatnika)->setEnabled(mozna);
    }
}

// Shared by the three goods buttons: rodzaj is 1 for the supplier, 2 for the recipient and 3 for
// the producer, and rola says whether the contractor has that role now. The conditions of
// PokazPrzyciskiRol are checked again, so a click on a button with a stale state does nothing.
void TFmQORFormularzKontrahenta::OtworzTowaryKontrahenta(QToolButton* przycisk, int rodzaj, bool rola)
{
    przycisk->setProperty("Tag", 0);
    if (Kontrahent->CzyNowy() || !rola)
        return;
    TUslugiFormularzaKontrahenta::Biezace().PokazTowaryKontrahenta(Wykazy, *Kontrahent, rodzaj);
}

void TFmQORFormularzKontrahenta::SbTowaryDostawcyClick()
{
    OtworzTowaryKontrahenta(SbTowaryDostawcy, 1, Kontrahent->CzyDostawca());
}

void TFmQORFormularzKontrahenta::SbTowaryOdbiorcyClick()
{
    OtworzTowaryKontrahenta(SbTowaryOdbiorcy, 2, Kontrahent->CzyOdbiorca());
}

void TFmQORFormularzKontrahenta::SbTowaryProducentaClick()
{
    OtworzTowaryKontrahenta(SbTowaryProducenta, 3, Kontrahent->CzyProducent());
}

// Asks for more than the page in front: the regular customer box must be ticked too. Both regular
// customer buttons use it to ignore clicks that come from elsewhere.
bool TFmQORFormularzKontrahenta::CzyStronaOdbiorcyZPrzodu() const
{
    return PgCtrl->isTabVisible(PgCtrl->indexOf(TsOdbiorca)) && PgCtrl->currentWidget() == TsOdbiorca &&
           CbStalyKlient->isChecked();
}

void TFmQORFormularzKontrahenta::SbFormularzStalegoKlientaClick()
{
    SbFormularzStalegoKlienta->setProperty("Tag", 0);
    if (!CzyStronaOdbiorcyZPrzodu() || !Kontrahent->CzyRegulyRabatowe())
        return;
    // All fields are accepted before the accounts are counted and the window closes with result 4,
    // because the regular customer's window works on this same record and must find the current
    // edits in it.
    AkceptujWszystkieKontrolki();
    if (TUslugiFormularzaKontrahenta::Biezace().StanKontLoj(Wykazy, *Kontrahent).AktywneKonta > 0) {
        // The record opens the regular-customer window on itself, unsaved edits included.
        Kontrahent->TrybStalegoKlienta = true;
        UstawWynikModalny(4);
        return;
    }
    // With no active account the user would have to add one; without the right to group 36 the
    // click ends here, with no message.
    if (!CzyMoznaEdytowacPole(36))
        return;
    // The accounts grid offers the new-account row; the single account's panel has no grid of accounts.
    if (!PanPokazKonta->isHidden())
        PokazKontrolke(GrKonta);
    TxTools::MsgBox(TekstKontrahenta("TxToolsMsgBox_00006", "Nie dodano konta lojalnościowego"),
                    TekstKontrahenta("TxToolsMsgBox_00007", "Dane stałego klienta"),
                    TxTools::mbOK | TxTools::mbIconWarning);
}

// The Tag property reports the outcome of the click: 0 from the start, and 1 only when the
// parameter window returns true. The right to modify is passed on, so the window opens also for a
// contractor that cannot be changed.
void TFmQORFormularzKontrahenta::SbParametryStKliClick()
{
    SbParametryStKli->setProperty("Tag", 0);
    if (!CzyStronaOdbiorcyZPrzodu())
        return;
    if (TUslugiFormularzaKontrahenta::Biezace().WybierzParametryKontrahenta(Wykazy, *Kontrahent, 1,
                                                                           CzyMoznaModyfikowac()))
        SbParametryStKli->setProperty("Tag", 1);
}

void TFmQORFormularzKontrahenta::WypelnijFormyPlatnosci()
{
    TQORFormyPlatnosci formy(Wykazy);
    formy.Wczytaj();
    QStringList nazwy;
    formy.WypelnijListe(nazwy, QString());
    // Both lists get the same names in the same order, since the record stores the row number.
    // Refilling loses the current selection, so the record's payment form must be shown again
    // before these fields are accepted; otherwise a wrong row could be stored.
    for (QComboBox* cb : {CbFormaPlatDost, CbFormaPlatOdb}) {
        cb->clear();
        cb->addItems(nazwy);
    }
}
