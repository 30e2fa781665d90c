/*
 * Connects the header, the general page and the taxpayer statuses of the contractor form with the
 * contractor record, and handles the buttons beside those fields. Controls are registered with a
 * lambda that shows the record and, where they can be edited, one that takes the value in; a
 * take-in that affects other fields calls Pokaz for them, mostly skipped while Wszystkie() is
 * true. Showing is not always passive: PokazStatus writes default statuses into a new contractor,
 * and drawing CbOdbiorca can clear a flag. Newly entered consents live in the form's NoweZgody,
 * and the record merely points at them.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace FmQORFormularzKontrahenta_Ogolne_detail
{

// Lets two account numbers be compared whatever their spacing: "12 3456-78" and "12345678" both
// give "12345678".
QString Cyfry(const QString& tekst)
{
    return TxTools::DelAnyOtherChar(tekst, QStringLiteral("0123456789"));
}

// The click handlers set 0 on entry, and those that complete an action set 1 afterwards, so the
// property tells how the last click ended.
void UstawTag(QToolButton* b, int tag)
{
    b->setProperty("Tag", tag);
}

} // namespace FmQORFormularzKontrahenta_Ogolne_detail

void TFmQORFormularzKontrahenta::RejestrujNaglowek()
{
    TDmQORKontrahent* k = Kontrahent;
    Rejestruj(
        EdNazwa,
        [=, this] {
            EdNazwa->setText(k->PodajNazwa());
            EdNazwa->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(0));
        },
        [=, this] {
            // A stored contractor's name left as it showed is no change: his empty transfer lines stay empty.
            if (!CzyMoznaEdytowacPole(0) || (!k->CzyNowy() && EdNazwa->text() == k->PodajNazwa()))
                return;
            // The transfer lines follow the name until the user types lines of his own; empty lines are
            // filled from the name, also from one the window was handed.
            const QString l1 = k->PodajNaPrzelewie1().trimmed();
            const QString l2 = k->PodajNaPrzelewie2().trimmed();
            // Has to be worked out before UstawNazwa, because the lines derived from the name are
            // compared with the stored ones. After the rename they would come from the new name,
            // and lines that had followed the old one would look typed by the user.
            const bool podazaja = CzyMoznaEdytowacPole(1) &&
                                  ((l1.isEmpty() && l2.isEmpty()) || (l1 == k->PodajNaPrzelewie1ZNazwy() &&
                                                                      l2 == k->PodajNaPrzelewie2ZNazwy()));
            k->UstawNazwa(EdNazwa->text());
            if (!podazaja)
                return;
            // Now the derived lines come from the new name.
            k->UstawNaPrzelewie1(k->PodajNaPrzelewie1ZNazwy());
            k->UstawNaPrzelewie2(k->PodajNaPrzelewie2ZNazwy());
            if (!Wszystkie()) {
                Pokaz(EdNaPrzelewie1);
                Pokaz(EdNaPrzelewie2);
            }
        });
    for (QLineEdit* linia : {EdNaPrzelewie1, EdNaPrzelewie2}) {
        // One pair of lambdas serves both transfer lines; `druga` is the other line, redrawn when
        // the refill below changes it as well.
        const bool pierwsza = linia == EdNaPrzelewie1;
        QLineEdit* druga = pierwsza ? EdNaPrzelewie2 : EdNaPrzelewie1;
        Rejestruj(
            linia,
            [=, this] {
                linia->setText(pierwsza ? k->PodajNaPrzelewie1() : k->PodajNaPrzelewie2());
                linia->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(1));
            },
            [=, this] {
                // A stored contractor's line left as it showed is no change, an empty one neither.
                const QString pokazana = pierwsza ? k->PodajNaPrzelewie1() : k->PodajNaPrzelewie2();
                if (!CzyMoznaEdytowacPole(1) || (!k->CzyNowy() && linia->text() == pokazana))
                    return;
                pierwsza ? k->UstawNaPrzelewie1(linia->text()) : k->UstawNaPrzelewie2(linia->text());
                // While either line still has text nothing is refilled. Once both are blank they
                // are filled from the name, so an edit here cannot leave the transfer without a
                // recipient text.
                if (!k->PodajNaPrzelewie1().trimmed().isEmpty() ||
                    !k->PodajNaPrzelewie2().trimmed().isEmpty())
                    return;
                k->UstawNaPrzelewie1(k->PodajNaPrzelewie1ZNazwy());
                k->UstawNaPrzelewie2(k->PodajNaPrzelewie2ZNazwy());
                if (!Wszystkie())
                    Pokaz(druga);
            });
    }
    Rejestruj(
        EdSkrot,
        [=, this] {
            EdSkrot->setText(k->PodajSkrot());
            EdSkrot->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(2));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(2))
                k->UstawSkrot(EdSkrot->text());
        });
    Rejestruj(
        CbStaly,
        [=, this] {
            CbStaly->setCurrentIndex(k->PodajStaly());
            CbStaly->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(10));
        },
        [=, this] {
            // A box with nothing chosen, index -1, leaves the stored value alone.
            if (CzyMoznaEdytowacPole(10) && CbStaly->currentIndex() >= 0)
                k->UstawStaly(CbStaly->currentIndex());
        });

    // The role boxes: each shows and hides its pages and moves a new contractor's default statuses.
    struct TRola {
        // Grupa is passed to CzyMoznaEdytowacPole and Prawo to Reguly->CzyPrawo. They are separate
        // numberings, so equal numbers in the two columns would have nothing in common.
        QCheckBox* Pole;
        int Grupa;
        int Prawo;
        bool (TDmQORKontrahent::*Czy)() const;
        void (TDmQORKontrahent::*Ustaw)(bool);
    };
    const TRola role[] = {
        {CbDostawca, 15, 82, &TDmQORKontrahent::CzyDostawca, &TDmQORKontrahent::UstawDostawca},
        {CbOdbiorca, 25, 83, &TDmQORKontrahent::CzyOdbiorca, &TDmQORKontrahent::UstawOdbiorca},
        {CbProducent, 24, 81, &TDmQORKontrahent::CzyProducent, &TDmQORKontrahent::UstawProducent},
        {CbSklep, 33, 85, &TDmQORKontrahent::CzySklep, &TDmQORKontrahent::UstawSklep}};
    for (const TRola& r : role) {
        Rejestruj(
            r.Pole,
            [=, this] {
                r.Pole->setChecked((k->*r.Czy)());
                // The field group must allow the role, and one of the rights must be held: 15, the
                // role's own, or 294 for roles other than CbSklep. A user with just 294 can tick
                // CbDostawca but not CbSklep; one with just 85 can tick CbSklep alone, unless head
                // office manages the recipients.
                r.Pole->setEnabled(
                    CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(r.Grupa) &&
                    // Right 294 covers the trading roles, not the chain's own shops.
                    ((r.Pole != CbSklep && Reguly->CzyPrawo(294)) || Reguly->CzyPrawo(15) ||
                     Reguly->CzyPrawo(r.Prawo)) &&
                    (r.Pole != CbSklep || !Reguly->CzyCentralaZarzadzaOdbiorcami()));
                // Only a recipient pays for recipients.
                if (r.Pole == CbOdbiorca && !CbOdbiorca->isChecked()) {
                    // Drawing the box changes the record here: the payer flag is cleared in the
                    // record and in its box, so it cannot outlast the recipient role.
                    k->UstawOdbiorcaPlatnikiem(false);
                    CbOdbPlatnik->setChecked(false);
                }
            },
            [=, this] {
                // An unchanged role stops here, so leaving the box does not switch pages or redraw
                // the statuses.
                if (!CzyMoznaEdytowacPole(r.Grupa) || r.Pole->isChecked() == (k->*r.Czy)())
                    return;
                (k->*r.Ustaw)(r.Pole->isChecked());
                if (r.Pole == CbDostawca || r.Pole == CbOdbiorca)
                    PoZmianieRoliPlatnika(r.Pole == CbOdbiorca);
                if (Wszystkie())
                    return;
                PokazStrone(r.Pole == CbSklep ? TsSklep : r.Pole == CbProducent ? TsProducent
                            : r.Pole == CbOdbiorca ? TsOdbiorca : TsDostawca);
                Pokaz(PgCtrl);
                // EdPesel is visible for suppliers and employees, so it has to follow a change of
                // the supplier role.
                Pokaz(EdPesel);
                PokazStatusy();
            });
    }
    Rejestruj(
        CbStalyKlient,
        [=, this] {
            // An active account makes a regular customer: the box then only tells so.
            if (PodajLiczbeAktywnychKont() > 0) {
                CbStalyKlient->setChecked(true);
                CbStalyKlient->setEnabled(false);
                if (!Wszystkie())
                    Pokaz(PgCtrl);
                return;
            }
            // Without an active account the tick itself is not touched, so what the user set
            // survives a redraw.
            CbStalyKlient->setEnabled(
                CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(36) &&
                (Reguly->CzyPrawo(294) || Reguly->CzyPrawo(15) || Reguly->CzyPrawo(84)));
        },
        [=, this] {
            // The tick is not written to the record. It acts through the controls redrawn below,
            // whose show lambdas ask whether this box is ticked or depend on it for access.
            if (Wszystkie())
                return;
            Pokaz(PgCtrl);
            // The recipient's discount is open to a regular customer too.
            Pokaz(MEdRabatOdbiorcy);
            Pokaz(CbZgodaPrzetwDanOs);
            Pokaz(DtpDataUrodzenia);
            PokazStatusy();
        });
    Rejestruj(PgCtrl, [this] { PokazZakladki(); });

    Rejestruj(
        CbOsobaFizyczna,
        [=, this] {
            CbOsobaFizyczna->setChecked(k->CzyOsoba());
            CbOsobaFizyczna->setEnabled(CzyMoznaEdytowacOsobeFizyczna());
        },
        [=, this] {
            if (!CzyMoznaEdytowacOsobeFizyczna())
                return;
            // The record must have the flag before the redraws: EdTypyOs decides by it whether it
            // is visible, and a new contractor's default statuses may depend on it.
            k->UstawOsoba(CbOsobaFizyczna->isChecked());
            if (Wszystkie())
                return;
            Pokaz(EdTypyOs);
            PokazStatusy();
        });
    Rejestruj(EdTypyOs, [=, this] {
        // The types and consents concern persons only, so the field and both buttons follow the
        // record's flag.
        const bool osoba = k->CzyOsoba();
        EdTypyOs->setVisible(osoba);
        EdTypyOs->setEnabled(osoba);
        // In the focus chain exactly while it can be used.
        EdTypyOs->setFocusPolicy(osoba ? Qt::StrongFocus : Qt::NoFocus);
        SbTypyOs->setVisible(osoba);
        SbTypyOs->setEnabled(osoba);
        SbZgody->setVisible(osoba);
        SbZgody->setEnabled(osoba);
        QStringList nazwy;
        // For a contractor who is not a person the loop does not run and the hidden field is
        // emptied.
        for (int i = 0; osoba && i < k->PodajLiczbeTypowOsob(); ++i) {
            const QString nazwa =
                TUslugiFormularzaKontrahenta::Biezace().NazwaTypuOsoby(Wykazy, k->PodajTypOsoby(i));
            // A type whose name is not found still takes a place in the text: two types, one of
            // them unnamed, show as "Name, ?".
            nazwy.append(nazwa.isEmpty() ? QStringLiteral("?") : nazwa);
        }
        EdTypyOs->setText(nazwy.join(QStringLiteral(", ")));
    });
    Rejestruj(
        CbPracownik,
        [=, this] {
            CbPracownik->setVisible(true);
            SbPracownik->setVisible(true);
            // The button works even without the right to edit, because SbPracownikClick then just
            // opens the linked user.
            SbPracownik->setEnabled(true);
            CbPracownik->setChecked(k->CzyPracownik());
            CbPracownik->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(64) &&
                                    (Reguly->CzyPrawo(294) || Reguly->CzyPrawo(15) || Reguly->CzyPrawo(278)));
        },
        [=, this] {
            if (!CzyMoznaEdytowacPole(64))
                return;
            // EdPesel depends on this flag for its visibility, so it is redrawn once the record
            // has changed.
            k->UstawPracownik(CbPracownik->isChecked());
            Pokaz(EdPesel);
            PokazStatusy();
        });
    Rejestruj(
        CbZgodaPrzetwDanOs,
        [=, this] {
            CbZgodaPrzetwDanOs->setChecked(k->PodajOpcje(0) != 0);
            // The box can be used just while CbStalyKlient is ticked, which is why a change of
            // that box redraws this one.
            CbZgodaPrzetwDanOs->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(48) &&
                                           CbStalyKlient->isChecked());
        },
        [=, this] {
            if (CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(48))
                k->UstawOpcje(0, CbZgodaPrzetwDanOs->isChecked() ? 1 : 0);
        });
    // The tick box says whether there is a birth date at all: unticked deletes it, ticked stores the date
    // the picker shows.
    const auto przyjmijDateUrodzenia = [=, this] {
        // Shared by the tick box and the picker, because the two together make up one stored text;
        // whichever is taken in stores their joint state.
        if (!CzyMoznaModyfikowac() || !CzyMoznaEdytowacPole(45))
            return;
        k->UstawOpis(119, CbDataUrodzenia->isChecked()
                              ? FormatujDate8(TDateTime::FromQDate(DtpDataUrodzenia->date()))
                              : QString());
    };
    Rejestruj(
        DtpDataUrodzenia,
        [=, this] {
            const TDateTime data = OdczytajDate8(k->PodajOpis(119));
            // With no date stored the picker keeps the date it has, and that is the date stored if
            // the box is then ticked.
            if (!data.IsNull())
                DtpDataUrodzenia->setDate(data.ToQDate());
            CbDataUrodzenia->setChecked(!data.IsNull());
            const bool mozna = CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(45) && CbStalyKlient->isChecked();
            CbDataUrodzenia->setEnabled(mozna);
            // The picker opens up once a date is stored, so the user ticks the box first and picks
            // the date afterwards.
            DtpDataUrodzenia->setEnabled(mozna && !data.IsNull());
        },
        przyjmijDateUrodzenia);
    // Both controls are drawn from one text, so showing the tick box is left to the show lambda of
    // the picker, which sets both.
    Rejestruj(
        CbDataUrodzenia, [this] { Pokaz(DtpDataUrodzenia); }, przyjmijDateUrodzenia);
}

void TFmQORFormularzKontrahenta::RejestrujOgolne()
{
    TDmQORKontrahent* k = Kontrahent;
    // Plain text fields that differ just in their getter, setter and field group. The address
    // fields share group 3 and so are opened or closed together.
    struct TPoleTekstowe {
        QLineEdit* Pole;
        int Grupa;
        QString (TDmQORKontrahent::*Podaj)() const;
        void (TDmQORKontrahent::*Ustaw)(const QString&);
    };
    const TPoleTekstowe pola[] = {
        {EdUlica, 3, &TDmQORKontrahent::PodajUlica, &TDmQORKontrahent::UstawUlica},
        {EdNrDomu, 3, &TDmQORKontrahent::PodajNrDomu, &TDmQORKontrahent::UstawNrDomu},
        {EdNrLokalu, 3, &TDmQORKontrahent::PodajNrLokalu, &TDmQORKontrahent::UstawNrLokalu},
        {EdKod, 3, &TDmQORKontrahent::PodajKod, &TDmQORKontrahent::UstawKod},
        {EdMiasto, 3, &TDmQORKontrahent::PodajMiasto, &TDmQORKontrahent::UstawMiasto},
        {EdPoczta, 3, &TDmQORKontrahent::PodajPoczta, &TDmQORKontrahent::UstawPoczta},
        {EdTelefon, 4, &TDmQORKontrahent::PodajTelefon, &TDmQORKontrahent::UstawTelefon},
        {EdFax, 5, &TDmQORKontrahent::PodajFax, &TDmQORKontrahent::UstawFax},
        {EdEMail, 6, &TDmQORKontrahent::PodajEMail, &TDmQORKontrahent::UstawEMail},
        {EdNIP, 9, &TDmQORKontrahent::PodajNIP, &TDmQORKontrahent::UstawNIP},
        {EdKodKontrahenta, 12, &TDmQORKontrahent::PodajKodKontr, &TDmQORKontrahent::UstawKodKontr},
        {EdNrAnalityki, 11, &TDmQORKontrahent::PodajNrAnalityki, &TDmQORKontrahent::UstawNrAnalityki},
    };
    for (const TPoleTekstowe& p : pola) {
        Rejestruj(
            p.Pole,
            [=, this] {
                p.Pole->setText((k->*p.Podaj)());
                p.Pole->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(p.Grupa));
            },
            [=, this] {
                if (!CzyMoznaEdytowacPole(p.Grupa))
                    return;
                (k->*p.Ustaw)(p.Pole->text());
                // A new contractor's default statuses depend on whether a person has a NIP, so
                // they are worked out again after it changes.
                if (p.Pole == EdNIP)
                    PokazStatusy();
            });
    }
    struct TOpis {
        QLineEdit* Pole;
        int Kod;
    };
    // These two are kept under numeric codes and not behind getters of their own, but they belong
    // to the address and use its group 3.
    for (const TOpis& o : {TOpis{EdPowiat, 116}, TOpis{EdGmina, 117}}) {
        Rejestruj(
            o.Pole,
            [=, this] {
                o.Pole->setText(k->PodajOpis(o.Kod));
                o.Pole->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(3));
            },
            [=, this] {
                if (CzyMoznaEdytowacPole(3))
                    k->UstawOpis(o.Kod, o.Pole->text().trimmed());
            });
    }

    Rejestruj(
        CbWojewodztwo,
        [=, this] {
            // Kept as a member because the take-in needs the list the box was filled from to turn
            // an index into a name.
            FWojewodztwa = TUslugiFormularzaKontrahenta::Biezace().Wojewodztwa(Wykazy);
            const QString zapisany = k->PodajWojewodztwo();
            PokazSlownik(CbWojewodztwo, FWojewodztwa, zapisany, true);
            const bool mozna = CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(3);
            CbWojewodztwo->setEnabled(mozna);
            SbDodajWojewodztwo->setVisible(mozna);
            SbDodajWojewodztwo->setEnabled(mozna);
            // The delete button appears only when there is a stored name to delete.
            SbUsunWojewodztwo->setVisible(mozna && !zapisany.isEmpty());
            SbUsunWojewodztwo->setEnabled(mozna && !zapisany.isEmpty());
        },
        [=, this] {
            if (!CzyMoznaEdytowacPole(3))
                return;
            const int i = CbWojewodztwo->currentIndex();
            // Three cases: nothing chosen clears the name, an index inside the dictionary stores
            // that entry, and an index past it changes nothing. With 16 entries index 16 is the
            // stored name PokazSlownik appended, which is in the record already.
            if (i < 0)
                k->UstawWojewodztwo(QString());
            else if (i < FWojewodztwa.size())
                k->UstawWojewodztwo(FWojewodztwa.at(i));
        });

    Rejestruj(EdKrajKontrahenta, [=, this] {
        PokazPowiazanie(EdKrajKontrahenta, SbKrajKontrahenta, SbKasujKrajKontrahenta,
                        CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(3), k->PodajKontrKrajId(),
                        [this](int id) {
                            // The name is asked for again just when the country changes. FKrajId
                            // also remembers the last country shown, where the next choice starts
                            // if none is linked.
                            if (FKrajId != id) {
                                FNazwaKraju = TUslugiFormularzaKontrahenta::Biezace().NazwaKraju(Wykazy, id);
                                FKrajId = id;
                            }
                            return FNazwaKraju;
                        },
                        "CMFoDostosujEdKrajKoText_00001");
    });
    // Bank and account have no take-in lambda: both are set from the account list opened by
    // SbUstawKontoBankoweClick.
    Rejestruj(EdBank, [=, this] {
        EdBank->setText(k->PodajBank());
        EdBank->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(7));
    });
    Rejestruj(EdKonto, [=, this] {
        EdKonto->setText(k->PodajKonto());
        EdKonto->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(7));
        TDmQORListaKontBankowychKontr* lista = k->ListaKontBankowych();
        // The null test must come first, as the last condition uses the list. The button needs an
        // account number with at least one digit and a known bank for it, the same conditions
        // SbBankClick checks.
        SbBank->setEnabled(lista != nullptr &&
                           !FmQORFormularzKontrahenta_Ogolne_detail::Cyfry(k->PodajKonto()).isEmpty() &&
                           lista->PodajBankIdKonta(k->PodajKonto()) > 0);
    });

    Rejestruj(
        CbNaszeKonto,
        [=, this] {
            const QString opis = k->PodajOpis(7).trimmed();
            // Position 0 is the fallback for an empty or unknown stored number, so the search
            // starts at 1. The first match wins, unlike in PokazSlownik, where the last one does.
            int wybrany = 0;
            for (int i = 1; !opis.isEmpty() && i < NumeryNaszychKont.size(); ++i)
                if (NumeryNaszychKont.at(i).trimmed() == opis) {
                    wybrany = i;
                    break;
                }
            CbNaszeKonto->setCurrentIndex(wybrany);
            CbNaszeKonto->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(8));
        },
        [=, this] {
            // A box with no item chosen keeps what is stored.
            const int i = CbNaszeKonto->currentIndex();
            if (CzyMoznaEdytowacPole(8) && i >= 0 && i < NumeryNaszychKont.size())
                k->UstawOpis(7, NumeryNaszychKont.at(i));
        });

    Rejestruj(
        CbZakladPracyChronionej,
        [=, this] {
            // Item 0 means no and item 1 yes. The take-in tests for an index above 0, so a box
            // with nothing chosen counts as no.
            CbZakladPracyChronionej->setCurrentIndex(k->CzyZakPracChron() ? 1 : 0);
            CbZakladPracyChronionej->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(13));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(13))
                k->UstawZakPracChron(CbZakladPracyChronionej->currentIndex() > 0);
        });
    Rejestruj(
        CbPodmiotPowiazany,
        [=, this] {
            CbPodmiotPowiazany->setChecked(k->CzyPodmiotPowiazany());
            CbPodmiotPowiazany->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(66));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(66))
                k->UstawPodmiotPowiazany(CbPodmiotPowiazany->isChecked());
        });
    Rejestruj(
        CbNaliczaOplateCukrowa,
        [=, this] {
            CbNaliczaOplateCukrowa->setChecked(k->CzyNaliczaOplateCukrowa());
            CbNaliczaOplateCukrowa->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(68));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(68))
                k->UstawNaliczaOplateCukrowa(CbNaliczaOplateCukrowa->isChecked());
        });
    // A tax setting like the taxpayer statuses: its field group alone decides, so a user who may change only
    // the statuses may change it too.
    Rejestruj(
        CbRozliczacPelnyVATMPP,
        [=, this] {
            CbRozliczacPelnyVATMPP->setCurrentIndex(k->CzyRozliczacPelnyVATMPP() ? 1 : 0);
            CbRozliczacPelnyVATMPP->setEnabled(CzyMoznaEdytowacPole(65));
        },
        [=, this] {
            if (CzyMoznaEdytowacPole(65))
                k->UstawRozliczacPelnyVATMPP(CbRozliczacPelnyVATMPP->currentIndex() > 0);
        });
    Rejestruj(
        EdPesel,
        [=, this] {
            // Visibility follows the record and not the role boxes, so their take-ins change the
            // record before they redraw this field.
            const bool widoczny = k->CzyPracownik() || k->CzyDostawca();
            LblPesel->setVisible(widoczny);
            EdPesel->setVisible(widoczny);
            EdPesel->setText(k->PodajPesel());
            EdPesel->setEnabled(widoczny && CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(63));
        },
        [=, this] {
            if (CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(63))
                k->UstawPesel(EdPesel->text().trimmed());
        });
    Rejestruj(
        CbAutoAktualizacja,
        [=, this] {
            CbAutoAktualizacja->setChecked(k->CzyAutoAktualizacja());
            CbAutoAktualizacja->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            // Stored just when Wszystkie() is true; taking in this box alone leaves the record as
            // it was.
            if (Wszystkie())
                k->UstawAutoAktualizacja(CbAutoAktualizacja->isChecked());
        });
}

void TFmQORFormularzKontrahenta::RejestrujStatusy()
{
    TDmQORKontrahent* k = Kontrahent;
    // The order matters: index i also selects field group 55 + i and date code 133 + i, and
    // PokazStatus lists its boxes and dates in the same order.
    QComboBox* pola[] = {CbCzynnyPodatnikVat, CbCzynnyPodatnikUE, CbCzynnyPodatnikNonUE};
    for (int i = 0; i < 3; ++i) {
        QComboBox* cb = pola[i];
        Rejestruj(
            cb, [this, i] { PokazStatus(i); },
            [=, this] {
                if (!CzyMoznaEdytowacPole(55 + i))
                    return;
                // The VAT status is stored as the item's position, while the other two are yes or
                // no and are reduced to 1 or 0.
                const int wartosc = i == 0 ? cb->currentIndex() : (cb->currentIndex() != 0 ? 1 : 0);
                if (wartosc < 0)
                    return;
                const int zapisany =
                    i == 0 ? k->PodajStatusPodatnikaVat()
                           : ((i == 1 ? k->CzyCzynnyPodatnikUE() : k->CzyCzynnyPodatnikNonUE()) ? 1 : 0);
                // Just a real change is dated and marked as made by hand. For i = 1 the date goes
                // under code 134 and StatusUEZmienionyRecznie is set, which stops PokazStatus from
                // putting the default back over the user's choice.
                if (wartosc != zapisany) {
                    // The time comes from the database server, so it does not depend on the clock
                    // of the workstation. The member stays set until PokazStatus picks it up and
                    // redraws the date field.
                    DataSprawdzeniaStatusu = k->PodajBazeDanych()->PobierzCzasSerwera();
                    k->UstawOpis(133 + i, FormatujDate8(DataSprawdzeniaStatusu));
                    (i == 0   ? StatusVatZmienionyRecznie
                     : i == 1 ? StatusUEZmienionyRecznie
                              : StatusNonUEZmienionyRecznie) = true;
                }
                if (i == 0)
                    k->UstawStatusPodatnikaVat(wartosc);
                else if (i == 1)
                    k->UstawCzynnyPodatnikUE(wartosc != 0);
                else
                    k->UstawCzynnyPodatnikNonUE(wartosc != 0);
            });
    }
    // The check dates are shown and never taken in; the status code writes them.
    Rejestruj(DtpCzynnyPodatnikVat, [this] { PokazDateSprawdzenia(DtpCzynnyPodatnikVat, 133); });
    Rejestruj(DtpCzynnyPodatnikUE, [this] { PokazDateSprawdzenia(DtpCzynnyPodatnikUE, 134); });
    Rejestruj(DtpCzynnyPodatnikNonUE, [this] { PokazDateSprawdzenia(DtpCzynnyPodatnikNonUE, 135); });
    Rejestruj(DtpWykreslenieVat, [=, this] {
        // Hidden first and shown again just when a date is stored, so a date from an earlier state
        // does not stay on the page.
        DtpWykreslenieVat->setEnabled(false);
        DtpWykreslenieVat->hide();
        const TDateTime data = OdczytajDate8(k->PodajOpis(144));
        if (!data.IsNull()) {
            DtpWykreslenieVat->setDate(data.ToQDate());
            DtpWykreslenieVat->show();
        }
        // isHidden tells whether the field itself was hidden, whereas isVisible would also be
        // false while its page is not on screen, and the label would then vanish wrongly.
        LblWykreslenieVat->setVisible(!DtpWykreslenieVat->isHidden());
        UlozWierszRozliczeniaMPP();
    });
}

// Runs PokazStatus for each of the three boxes, so for a new contractor it can also change the
// stored statuses and not just the display.
void TFmQORFormularzKontrahenta::PokazStatusy()
{
    for (QWidget* w : {static_cast<QWidget*>(CbCzynnyPodatnikVat), static_cast<QWidget*>(CbCzynnyPodatnikUE),
                       static_cast<QWidget*>(CbCzynnyPodatnikNonUE)})
        Pokaz(w);
}

void TFmQORFormularzKontrahenta::PokazStatus(int ktory)
{
    TDmQORKontrahent* k = Kontrahent;
    QComboBox* pola[] = {CbCzynnyPodatnikVat, CbCzynnyPodatnikUE, CbCzynnyPodatnikNonUE};
    QDateEdit* daty[] = {DtpCzynnyPodatnikVat, DtpCzynnyPodatnikUE, DtpCzynnyPodatnikNonUE};
    const bool reczny[] = {StatusVatZmienionyRecznie, StatusUEZmienionyRecznie, StatusNonUEZmienionyRecznie};
    // The VAT and non-EU statuses share one "refreshed" flag; the EU status has its own.
    const bool sprawdzony = ktory == 1 ? k->OdswiezonoStatusVatUE : k->OdswiezonoStatusVat;
    // Defaults are for a new contractor whose status has no better source: not set by hand, not
    // fetched from a register, not checked. Any one of these keeps the stored value.
    if (k->CzyNowy() && !reczny[ktory] && !k->DanePobraneZRejestrow && !sprawdzony) {
        // A person without a NIP starts as not active, 0; others start as active, 1. Because this
        // runs at each show, typing a NIP for a new person moves the defaults from 0 to 1.
        const int domyslny = CzyOsobaBezNIP() ? 0 : 1;
        if (ktory == 0)
            k->UstawStatusPodatnikaVat(domyslny);
        else if (ktory == 1)
            k->UstawCzynnyPodatnikUE(domyslny != 0);
        else
            k->UstawCzynnyPodatnikNonUE(domyslny != 0);
    }
    // Read after the defaults were written, so the box shows them straight away.
    const int wartosc = ktory == 0   ? k->PodajStatusPodatnikaVat()
                        : ktory == 1 ? (k->CzyCzynnyPodatnikUE() ? 1 : 0)
                                     : (k->CzyCzynnyPodatnikNonUE() ? 1 : 0);
    pola[ktory]->setCurrentIndex(wartosc);
    const bool prawo = ktory == 0   ? CzyMoznaEdytowacCzynnyPodatnikVat()
                       : ktory == 1 ? CzyMoznaEdytowacCzynnyPodatnikUE()
                                    : CzyMoznaEdytowacCzynnyPodatnikNonUE();
    // Two separate conditions: the rule for this particular status and its field group, 55 to 57.
    pola[ktory]->setEnabled(prawo && CzyMoznaEdytowacPole(55 + ktory));
    // A date left by a manual change is stored once, under 133 + ktory, and cleared at once. Were
    // it kept, PokazStatusy would stamp the other statuses with it as it went on to draw them.
    if (!DataSprawdzeniaStatusu.IsNull()) {
        k->UstawOpis(133 + ktory, FormatujDate8(DataSprawdzeniaStatusu));
        DataSprawdzeniaStatusu = TDateTime();
        Pokaz(daty[ktory]);
    }
    // The removal date belongs to the VAT status, so it is redrawn along with it.
    if (ktory == 0)
        Pokaz(DtpWykreslenieVat);
}

void TFmQORFormularzKontrahenta::PokazDateSprawdzenia(QDateEdit* data, int kod)
{
    // The user can never edit this date; it is disabled at every show.
    data->setEnabled(false);
    data->setDate(OdczytajDate8(Kontrahent->PodajOpis(kod)).ToQDate());
}

// --- buttons of the general page and the header ---

void TFmQORFormularzKontrahenta::SbKrajKontrahentaClick()
{
    PokazKontrolke(EdKrajKontrahenta);
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbKrajKontrahenta, 0);
    try {
        TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
        // The choice opens on the linked country, or on the last one shown when there is no link.
        int start = Kontrahent->PodajKontrKrajId();
        if (start < 0)
            start = FKrajId;
        const auto wybor =
            uslugi.WybierzKraj(Wykazy, start, CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(50),
                               TekstKontrahenta("jKoifFKrajeWybierzJzaden_00001", "Brak powiązania"));
        // An empty result means nothing was chosen: the record and Tag 0 stay. A negative id is
        // the "no link" row and removes the country.
        if (wybor) {
            if (*wybor < 0) {
                Kontrahent->UstawKontrKrajId(-1);
            } else {
                // The name is fetched before the record changes, so a failure leaves the old
                // country linked. Filling the cache here also spares the redraw a second query.
                FNazwaKraju = uslugi.NazwaKraju(Wykazy, *wybor);
                FKrajId = *wybor;
                Kontrahent->UstawKontrKrajId(*wybor);
            }
            FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbKrajKontrahenta, 1);
        }
    } catch (...) {
        // The field is brought back in line with the record before the exception goes on.
        Pokaz(EdKrajKontrahenta);
        throw;
    }
    Pokaz(EdKrajKontrahenta);
}

void TFmQORFormularzKontrahenta::SbUstawKontoBankoweClick()
{
    // The NIP being typed is taken first: the accounts are checked against it.
    if (PodajAktywnaKontrolke() == EdNIP)
        PrzejdzDoKontrolki(true);
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbUstawKontoBankowe, 0);
    // Without the right the list still opens, but `zmiany` is false and nothing from it is written
    // to the bank and account below.
    const bool zmiany = CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(7);
    TDmQORListaKontBankowychKontr& lista = Kontrahent->PodajListeKontBankowych();
    lista.EdycjaWPamieci = zmiany;
    // Lets the list reach the form's check against the VAT register; `nip` and `blad` are passed
    // by reference.
    lista.OnSprawdzWykazVat = [this](const QString& numer, QString& nip, QString& blad) {
        return SprawdzRachunekWWykazieVat(numer, nip, blad);
    };
    const int zaznaczone =
        TUslugiFormularzaKontrahenta::Biezace().KontaBankoweKontrahenta(Wykazy, lista, zmiany);
    // A negative result leaves the bank and account untouched, and the Tag stays 0.
    if (zmiany && zaznaczone >= 0) {
        if (TDmQORKontoBankoweKontr* konto = lista.PodajKontoDomyslne()) {
            // A result above 0 takes over the default account in any case. With 0 it is taken over
            // just when its digits differ, so "12 3456" does not replace "123456" merely for its
            // spacing.
            if (zaznaczone > 0 ||
                FmQORFormularzKontrahenta_Ogolne_detail::Cyfry(konto->PodajNumer()) !=
                    FmQORFormularzKontrahenta_Ogolne_detail::Cyfry(Kontrahent->PodajKonto())) {
                Kontrahent->UstawBank(lista.PodajNazweBanku());
                Kontrahent->UstawKonto(konto->PodajNumer());
            }
        }
        FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbUstawKontoBankowe, 1);
    }
    Pokaz(EdBank);
    // This also sets whether SbBank can be used, since that depends on the account number.
    Pokaz(EdKonto);
}

void TFmQORFormularzKontrahenta::SbBankClick()
{
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbBank, 0);
    TDmQORListaKontBankowychKontr* lista = Kontrahent->ListaKontBankowych();
    // Without a list or without digits in the number there is no bank to look up, and the Tag
    // stays 0.
    if (lista == nullptr ||
        FmQORFormularzKontrahenta_Ogolne_detail::Cyfry(Kontrahent->PodajKonto()).isEmpty())
        return;
    const int bankId = lista->PodajBankIdKonta(Kontrahent->PodajKonto());
    if (bankId > 0) {
        TUslugiFormularzaKontrahenta::Biezace().PokazBank(Wykazy, bankId);
        FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbBank, 1);
    }
}

void TFmQORFormularzKontrahenta::SbKasujKrajKontrahentaClick()
{
    PokazKontrolke(EdKrajKontrahenta);
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbKasujKrajKontrahenta, 0);
    // FKrajId is left alone, so the next choice opens on the country just unlinked.
    Kontrahent->UstawKontrKrajId(-1);
    Pokaz(EdKrajKontrahenta);
}

void TFmQORFormularzKontrahenta::SbDodajWojewodztwoClick()
{
    if (!CzyMoznaModyfikowac() || !CzyMoznaEdytowacPole(3))
        return;
    // Field group 49 is passed on separately: being allowed to change the address, group 3, does
    // not include it. The box is filled again just when the call returns true.
    if (TUslugiFormularzaKontrahenta::Biezace().EdytujWojewodztwa(Wykazy, CzyMoznaEdytowacPole(49))) {
        Pokaz(CbWojewodztwo);
        PokazKontrolke(CbWojewodztwo);
    }
}

void TFmQORFormularzKontrahenta::SbUsunWojewodztwoClick()
{
    PokazKontrolke(CbWojewodztwo);
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbUsunWojewodztwo, 0);
    // The box is emptied along with the record; one still holding the old item would write it back
    // if it were taken in.
    CbWojewodztwo->setCurrentIndex(-1);
    Kontrahent->UstawWojewodztwo(QString());
    Pokaz(CbWojewodztwo);
}

void TFmQORFormularzKontrahenta::SbTypyOsClick()
{
    PokazKontrolke(EdTypyOs);
    FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbTypyOs, 0);
    if (!Kontrahent->CzyOsoba())
        return;
    const bool zmiany = CzyMoznaEdytowacTypyOsob();
    TMacSetOfIntegers zablokowane;
    // In a shop's database a stored person may have types given by head office; these are
    // collected as locked. In other cases the set stays empty and nothing is locked.
    if (Reguly->BazaSklepu && !Kontrahent->CzyNowy())
        TUslugiKontrahenta::Biezace().ListyIDialogi->PobierzTypyOsobZCentrali(Wykazy, zablokowane, 2);
    TMacSetOfIntegers zaznaczone;
    // The choice works on a copy, so cancelling it leaves the record as it was.
    Kontrahent->KopiujTypyOsob(zaznaczone);
    const bool potwierdzono =
        TUslugiFormularzaKontrahenta::Biezace().WybierzTypyOsob(Wykazy, zaznaczone, zablokowane, zmiany);
    // With types 1, 2 and 3 held, 2 locked and 1 and 4 chosen, 3 is removed, 2 stays although it
    // was not chosen, and 4 is added.
    if (zmiany && potwierdzono) {
        // Types head office gave the person are never removed or added here.
        for (int i = Kontrahent->PodajLiczbeTypowOsob() - 1; i >= 0; --i) {
            // Walked from the end, because removing a type shifts the ones after it and a forward
            // loop would skip some.
            const int typ = Kontrahent->PodajTypOsoby(i);
            if (!zablokowane.Contains(typ) && !zaznaczone.Contains(typ))
                Kontrahent->UsunTypOsoby(typ);
        }
        for (int typ : zaznaczone.Values())
            if (!zablokowane.Contains(typ))
                Kontrahent->DodajTypOsoby(typ);
    }
    Pokaz(EdTypyOs);
    Pokaz(CbOsobaFizyczna);
    if (potwierdzono)
        FmQORFormularzKontrahenta_Ogolne_detail::UstawTag(SbTypyOs, 1);
}

void TFmQORFormularzKontrahenta::SbPracownikClick()
{
    // The same conditions under which CbPracownik can be edited; the two must agree.
    const bool mozna = CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(64) &&
                       (Reguly->CzyPrawo(294) || Reguly->CzyPrawo(15) || Reguly->CzyPrawo(278));
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    const int biezacy = Kontrahent->PodajPowiazanyUzId();
    if (!mozna) {
        // Without the right the click still opens the linked user, if there is one, but cannot
        // change the link.
        if (biezacy > 0)
            uslugi.EdytujUzytkownika(Wykazy, biezacy);
        return;
    }
    const auto wybor = uslugi.WybierzUzytkownika(
        Wykazy, biezacy > 0 ? biezacy : -1, TekstKontrahenta("wifLiUzPracWybierzJzaden", "Brak powiązania"));
    // No result means the choice was abandoned, which differs from the "no link" row with its
    // negative id.
    if (!wybor)
        return;
    // Every form of "no user" becomes -1 before comparing. If 0 is stored and the user picks "no
    // link", both sides are -1 and no question is asked.
    const int nowy = *wybor < 0 ? -1 : *wybor;
    if (nowy == (biezacy > 0 ? biezacy : -1))
        return;
    const int pytanie = TxTools::mbYesNo | TxTools::mbIconWarning;
    const QString tytul = TekstKontrahenta("acowifmrYesTxToolsMsgBox_00001", "Zmiana przypisania");
    if (TxTools::MsgBox(TekstKontrahenta("acowifmrYesTxToolsMsgBox",
                                         "Zmienić teraz przypisanie pracownika do użytkownika?"),
                        tytul, pytanie) != TxTools::idYes)
        return;
    // The link is stored before the question about the flag, so answering no there keeps the new
    // link and leaves just the flag as it was.
    Kontrahent->UstawPowiazanyUzId(nowy);
    // The flag is offered for change only where it disagrees with the new link: a user linked to a
    // non-employee, or an employee left without a user. Moving an employee from one user to
    // another asks nothing more.
    if (nowy > 0 && !Kontrahent->CzyPracownik()) {
        if (TxTools::MsgBox(
                TekstKontrahenta("acowifmrYesTxToolsMsgBox_00002",
                                 "Kontrahent ma wyłączoną flagę \"pracownik\".\nZaznaczyć tę flagę?"),
                TekstKontrahenta("acowifmrYesTxToolsMsgBox_00003", "Zmiana przypisania"),
                pytanie) == TxTools::idYes)
            Kontrahent->UstawPracownik(true);
    } else if (nowy < 0 && Kontrahent->CzyPracownik()) {
        if (TxTools::MsgBox(
                TekstKontrahenta("acowifmrYesTxToolsMsgBox_00004",
                                 "Kontrahent ma włączoną flagę \"pracownik\".\nOdznaczyć tę flagę?"),
                TekstKontrahenta("acowifmrYesTxToolsMsgBox_00005", "Zmiana przypisania"),
                pytanie) == TxTools::idYes)
            Kontrahent->UstawPracownik(false);
    }
    Pokaz(CbPracownik);
    Pokaz(EdPesel);
    UstawStanKontrolek();
}

bool TFmQORFormularzKontrahenta::CzyMoznaZapomniecDane() const
{
    // There must be a stored person who has not been forgotten yet. Consents being entered in this
    // window also rule it out, as both would act on the same person at one save.
    if (Kontrahent->CzyNowy() || !Kontrahent->CzyOsoba() || Kontrahent->CzyOsobaZapomniana() || NoweZgody)
        return false;
    // In a shop's database replication option 60 closes this whatever the user's rights.
    if (Reguly->BazaSklepu && Reguly->OpcjeReplikacji.Zawiera(60))
        return false;
    return Reguly->CzyPrawo(264);
}

bool TFmQORFormularzKontrahenta::CzyMoznaRejestrowacZgody() const
{
    // Consents are entered for the person's types, so at least one type is needed.
    if (!Kontrahent->CzyOsoba() || Kontrahent->CzyOsobaZapomniana() ||
        Kontrahent->PodajLiczbeTypowOsob() == 0)
        return false;
    // The counterpart of the NoweZgody test above: once forgetting is planned, no consents can be
    // recorded, so the two never wait for the same save.
    if (CzyMoznaZapomniecDane() && Kontrahent->ZapomnijPrzyZapisie)
        return false;
    return Reguly->CzyPrawo(262);
}

bool TFmQORFormularzKontrahenta::WprowadzNoweZgody()
{
    if (!CzyMoznaRejestrowacZgody())
        return false;
    TMacSetOfIntegers typy;
    Kontrahent->KopiujTypyOsob(typy);
    // Kept between calls, so opening the window again continues from the decisions already
    // entered.
    if (!NoweZgody)
        NoweZgody = std::make_unique<TMacSetOfIntegers>();
    // True when these decisions were confirmed earlier and the record points at them. A set
    // created just now is not known to the record, which marks a first recording.
    const bool rekordMa = Kontrahent->ZgodyUdzielone == NoweZgody.get();
    // The service works on a plain number, so the date is copied out here and put back after the
    // call.
    double data = DataNowychZgod.Value();
    const int wynik = TUslugiFormularzaKontrahenta::Biezace().WprowadzZgody(
        Wykazy, Kontrahent->PodajNazwa(), typy, *NoweZgody, FormaNowychZgod, data, !rekordMa);
    DataNowychZgod = TDateTime(data);
    // A first recording that was not confirmed, or a withdrawal, leaves no decisions at all.
    if (wynik == 3 || (!rekordMa && wynik != 1)) {
        // The record's pointer is cleared before the set is destroyed; in the other order it would
        // briefly point at freed memory.
        Kontrahent->ZgodyUdzielone = nullptr;
        NoweZgody.reset();
        FormaNowychZgod = 0;
        DataNowychZgod = TDateTime();
        return false;
    }
    // The record borrows the set and the form owns it, so NoweZgody must not be replaced or
    // destroyed while the record still points at it.
    Kontrahent->ZgodyUdzielone = NoweZgody.get();
    Kontrahent->FormaZgod = FormaNowychZgod;
    Kontrahent->DataZgod = DataNowychZgod;
    return true;
}

void TFmQORFormularzKontrahenta::SbZgodyClick()
{
    if (!Kontrahent->CzyOsoba())
        return;
    PokazKontrolke(EdTypyOs);
    const bool rejestrowac = CzyMoznaRejestrowacZgody();
    const bool zapomniec = CzyMoznaZapomniecDane();
    // A new contractor has no stored consents to show, and decisions already begun are simply
    // continued; WprowadzNoweZgody checks the rights itself.
    if (Kontrahent->CzyNowy() || NoweZgody) {
        WprowadzNoweZgody();
        return;
    }
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    int wybor = 0;
    // When forgetting is already planned the list is skipped and the confirmation asked again. Its
    // answer overwrites the flag, so this is also how the plan is called off.
    if (zapomniec && Kontrahent->ZapomnijPrzyZapisie) {
        wybor = 1;
    } else {
        TMacSetOfIntegers typy;
        Kontrahent->KopiujTypyOsob(typy);
        // A result of 1 asks to forget the person and 2 to record new consents. Each is followed
        // just when the matching permission, worked out above, holds.
        wybor = uslugi.PokazZgody(Wykazy, Kontrahent->PodajId(), typy, rejestrowac, zapomniec);
    }
    if (wybor == 1 && zapomniec)
        Kontrahent->ZapomnijPrzyZapisie = uslugi.PotwierdzZapomnienie(Wykazy, false);
    else if (wybor == 2 && rejestrowac)
        WprowadzNoweZgody();
}
